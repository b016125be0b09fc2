#pragma once

#include <functional>
#include <memory>

#include "engine/Texture2D.h"

namespace vexo::helper {

// Screen captures and the picture operations on them. Main thread only. Every texture returned
// is new, belongs to the caller (who destroys it when done) and is already applied; inputs are
// never changed. Pixel coordinates are the engine's: x from the left, y from the bottom row.
class ScreenshotHelper {
public:
    // Returns at once. At the end of the current frame, once everything of it has been drawn, the
    // whole screen is read into a new RGB24 texture without mipmaps and `callback` runs once with
    // it. UI hidden instantly before the call is left out of the capture.
    static void TakeScreenshot(std::function<void(std::shared_ptr<engine::Texture2D>)> callback);

    // `overlay` laid over `background` by the overlay's alpha: opaque RGBA32 of the background's
    // size, colour = background × (1 − overlay alpha) + overlay colour (the overlay's colour is
    // added as it is). The overlay takes part where x ≥ bw − ow and y ≥ bh − oh, the top-right
    // corner of the background, and is read there at (x − (bw − ow), y − (bh − oh)), so with
    // textures of equal size every pixel meets its own and an overlay of another size is read
    // inside its own bounds, its top-right corner on the background's. Both must be readable.
    static std::shared_ptr<engine::Texture2D> MergeTextures(const engine::Texture2D& background,
                                                            const engine::Texture2D& overlay);

    // The largest centred part of `source` with the target's aspect ratio, resampled bilinearly
    // to exactly targetWidth × targetHeight (RGBA32 with mipmaps). Arithmetic in single precision:
    // source pixel = crop offset + output pixel ÷ scale, no half-pixel offset, the last column and
    // row repeated at the edges, each channel truncated. `source` must be readable. Throws
    // std::invalid_argument for an empty source or a target size that is not positive.
    static std::shared_ptr<engine::Texture2D> ResampleAndCrop(const engine::Texture2D& source,
                                                              int targetWidth, int targetHeight);
};

}  // namespace vexo::helper
