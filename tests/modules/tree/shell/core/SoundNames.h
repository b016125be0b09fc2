/*
 * Defines SoundNames inline, so several sources can include it without clashing.
 */
#pragma once
#include "media/helper/FileHelper.h"
inline int SoundNames() {
    return PicturePath();
}
