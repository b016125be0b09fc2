#pragma once

#include <cstdint>
#include <vector>

#include "engine/Texture2D.h"
#include "media/helper/CenterCrop.h"

namespace vexo::helper {

// The pixel loop of ScreenshotHelper::ResampleAndCrop: every output pixel of `crop` from
// `source` into the RGBA pixels `out` (targetWidth × targetHeight of them, bottom row first, every
// one of them written). Each channel is (1 − fy)(1 − fx)·P(x0, y0) + fy(1 − fx)·P(x0, y1) +
// (1 − fy)fx·P(x1, y0) + fy·fx·P(x1, y1), summed in that order and truncated; an RGB source reads
// alpha as 255. Every path computes the same single-precision products and sums, lane by lane, so
// all give the same bytes.
class TextureResample {
public:
    enum class Path {
        Portable,  // one channel at a time, on any machine
        Sse2,      // a pixel's four channels at a time
        Avx2,      // two pixels' channels at a time
    };

    // The paths this machine can run, the fastest last.
    static std::vector<Path> Paths();
    // With the fastest path.
    static void Run(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                    std::uint8_t* out);
    // With the path given; throws std::invalid_argument for one the machine cannot run.
    static void Run(Path path, const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                    std::uint8_t* out);
};

}  // namespace vexo::helper
