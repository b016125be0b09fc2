/*
 * Forwards to BuildReadScene, which ends in PicturePath's 1 through SoundNames.
 */
#include "scenes/read/ReadScene.h"
int OpenRead() {
    return BuildReadScene();
}
