/*
 * Defines BuildReadScene; the declaration of SoundNames arrives through its own header.
 */
#include "scenes/read/ReadScene.h"
int BuildReadScene() {
    return SoundNames();
}
