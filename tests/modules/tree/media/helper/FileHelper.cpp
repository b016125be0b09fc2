/*
 * Supplies the constant 1 that SoundNames and its callers pass on.
 */
#include "media/helper/FileHelper.h"
int PicturePath() {
    return 1;
}
