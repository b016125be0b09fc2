/*
 * Declares BuildReadScene and passes SoundNames.h on to whoever includes it.
 */
#pragma once
#include "shell/core/SoundNames.h"
int BuildReadScene();
