#pragma once

#include <cstdint>

#include "engine/Texture2D.h"

namespace vexo::helper {

// The pixel loop of ScreenshotHelper::MergeTextures: `overlay` over `background` into the RGBA
// pixels `out` of the background's size (see there for the formula and where the overlay is read),
// every one of them written. Row by row in memory order, in integer arithmetic on the bytes that
// gives the float formula's bytes exactly, four pixels at a time with SSE2 where the machine has
// it; the result is the same as the formula's column-by-column reading, bit for bit.
class TextureMerge {
public:
    static void Run(const engine::Texture2D& background, const engine::Texture2D& overlay, std::uint8_t* out);
    // The same with one pixel at a time, on any machine (what Run falls back to without SSE2).
    static void RunScalar(const engine::Texture2D& background, const engine::Texture2D& overlay,
                          std::uint8_t* out);
};

}  // namespace vexo::helper
