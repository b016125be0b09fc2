/*
 * Works out which source pixels a centred crop and resize reads, without touching pixel data. The
 * constructor compares the aspect ratios and fixes one scale for both axes and a crop offset for
 * at most one. Columns and Rows then run At over the output indices of their axis.
 */
#include "media/helper/CenterCrop.h"

#include <algorithm>
#include <cstddef>

namespace vexo::helper {

CenterCrop::CenterCrop(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight)
    : _sourceWidth(sourceWidth),
      _sourceHeight(sourceHeight),
      _targetWidth(targetWidth),
      _targetHeight(targetHeight) {
    const float sourceAspect = static_cast<float>(sourceWidth) / static_cast<float>(sourceHeight);
    const float targetAspect = static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
    if (sourceAspect > targetAspect) {
        // Wider than the target: full height, the sides cut off.
        _scale = static_cast<float>(targetHeight) / static_cast<float>(sourceHeight);
        // For 400 × 200 onto 100 × 100 the scale is 0.5 and the crop (400 − 200) × 0.5 = 100. The
        // cast drops a fraction, so 1.5 becomes 1.
        _cropX = static_cast<int>(
            (static_cast<float>(sourceWidth) - targetAspect * static_cast<float>(sourceHeight)) * 0.5f);
    } else {
        // Taller, or of the same aspect: full width, the top and bottom cut off.
        _scale = static_cast<float>(targetWidth) / static_cast<float>(sourceWidth);
        _cropY = static_cast<int>(
            (static_cast<float>(sourceHeight) - static_cast<float>(sourceWidth) / targetAspect) * 0.5f);
    }
}

CenterCrop::Sample CenterCrop::At(int crop, int index, float scale, int size) {
    // In that example column 99 reads at 100 + 99 ÷ 0.5 = 298, between pixels 298 and 299.
    float position = static_cast<float>(crop) + static_cast<float>(index) / scale;
    int i0 = static_cast<int>(position);
    // A position at or past the end becomes the last pixel with fraction 0, so neither index
    // leaves the source.
    if (i0 >= size) {
        i0 = size - 1;
        position = static_cast<float>(size - 1);
    }
    return {i0, std::min(i0 + 1, size - 1), position - static_cast<float>(i0)};
}

std::vector<CenterCrop::Sample> CenterCrop::Columns() const {
    std::vector<Sample> out(static_cast<std::size_t>(_targetWidth));
    for (int x = 0; x < _targetWidth; ++x)
        out[static_cast<std::size_t>(x)] = At(_cropX, x, _scale, _sourceWidth);
    return out;
}

std::vector<CenterCrop::Sample> CenterCrop::Rows() const {
    std::vector<Sample> out(static_cast<std::size_t>(_targetHeight));
    for (int y = 0; y < _targetHeight; ++y)
        out[static_cast<std::size_t>(y)] = At(_cropY, y, _scale, _sourceHeight);
    return out;
}

}  // namespace vexo::helper
