#pragma once

#include <cmath>

namespace codec {

// A float sample brought into [-1, 1]; NaN becomes silence.
inline float ClampSample(float s) {
    if (std::isnan(s)) return 0.0f;
    return s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
}

}  // namespace codec
