/*
 * Returns the result of SoundNames directly, without the read scene.
 */
#include "shell/core/SoundNames.h"
int BuildHomeScene() {
    return SoundNames();
}
