/*
 * Hands on the result of SoundNames; the caller has to judge it.
 */
#include "shell/core/SoundNames.h"
int SoundNamesTest() {
    return SoundNames();
}
