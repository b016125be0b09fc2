/*
 * Adds two values that both come from PicturePath, giving 1 + 1 = 2.
 */
#include "media/helper/FileHelper.h"
#include "shell/core/SoundNames.h"
int CenterCrop() {
    return SoundNames() + PicturePath();
}
