#pragma once

// Everything a tween user needs.
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"
#include "tween/Sequence.h"
#include "tween/To.h"
#include "tween/TransformTweens.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"
