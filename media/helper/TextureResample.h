#pragma once

#include <cstdint>

#include "engine/Texture2D.h"
#include "media/helper/CenterCrop.h"

namespace vexo::helper {

// The pixel loop of ScreenshotHelper::ResampleAndCrop: every output pixel of `crop` from
// `source` into the RGBA pixels `out` (targetWidth × targetHeight of them, bottom row first).
// Each channel is (1 − fy)(1 − fx)·P(x0, y0) + fy(1 − fx)·P(x0, y1) + (1 − fy)fx·P(x1, y0) +
// fy·fx·P(x1, y1), summed in that order and truncated; an RGB source reads alpha as 255. The four
// channels of a pixel go through SSE2 lanes where the machine has it, with the same single-
// precision arithmetic lane by lane.
class TextureResample {
public:
    static void Run(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                    std::uint8_t* out);
    // The same one channel at a time, on any machine (what Run falls back to without SSE2).
    static void RunScalar(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                          std::uint8_t* out);
};

}  // namespace vexo::helper
