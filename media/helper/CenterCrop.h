#pragma once

#include <vector>

namespace vexo::helper {

// Where the output pixels of a centred crop-and-resample read their source, in single-precision
// arithmetic: the largest centred part of a source of sourceWidth × sourceHeight with the target's
// aspect ratio, scaled to targetWidth × targetHeight. Output pixel i along an axis reads the
// source at crop + i ÷ scale (no half-pixel offset), between source pixels i0 and i1 with weight
// `fraction` on i1. All sizes must be positive.
class CenterCrop {
public:
    // One output column or row.
    struct Sample {
        int i0 = 0;
        int i1 = 0;
        float fraction = 0;
    };

    CenterCrop(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);

    float Scale() const { return _scale; }
    int CropX() const { return _cropX; }
    int CropY() const { return _cropY; }

    // Per output column (targetWidth of them) and per output row (targetHeight).
    std::vector<Sample> Columns() const;
    std::vector<Sample> Rows() const;

    // Output pixel `index` along an axis whose source is `size` pixels long, starting at `crop`:
    // i0 is the integer part of the source position, limited to size − 1 (the position then
    // taken as size − 1), and i1 the next pixel, limited to size − 1.
    static Sample At(int crop, int index, float scale, int size);

private:
    int _sourceWidth;
    int _sourceHeight;
    int _targetWidth;
    int _targetHeight;
    float _scale;
    int _cropX = 0;
    int _cropY = 0;
};

}  // namespace vexo::helper
