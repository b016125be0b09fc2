#include "media/helper/TextureResample.h"

#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexo::helper {
namespace {

// A column's source pixels as byte offsets into a row, with its weights along x.
struct Column {
    std::size_t offset0;
    std::size_t offset1;
    float fx;
    float gx;  // 1 − fx
};

// The four weights of a pixel, in the order of the sum.
struct Weights {
    float w00, w01, w10, w11;
};

template <int Bpp>
std::vector<Column> ColumnsOf(const CenterCrop& crop) {
    std::vector<Column> columns;
    for (const auto& s : crop.Columns())
        columns.push_back({static_cast<std::size_t>(s.i0) * Bpp, static_cast<std::size_t>(s.i1) * Bpp,
                           s.fraction, 1.0f - s.fraction});
    return columns;
}

template <int Bpp>
inline float Channel(const std::uint8_t* p, int c) {
    if constexpr (Bpp == 3) {
        if (c == 3) return 255.0f;
    }
    return static_cast<float>(p[c]);
}

template <int Bpp>
inline void PixelScalar(const Weights& w, const std::uint8_t* p00, const std::uint8_t* p01,
                        const std::uint8_t* p10, const std::uint8_t* p11, std::uint8_t* out) {
    for (int c = 0; c < 4; ++c) {
        const float sum = w.w00 * Channel<Bpp>(p00, c) + w.w01 * Channel<Bpp>(p01, c) +
                          w.w10 * Channel<Bpp>(p10, c) + w.w11 * Channel<Bpp>(p11, c);
        out[c] = static_cast<std::uint8_t>(static_cast<int>(sum));
    }
}

#if defined(__SSE2__)

// A pixel's four channels as float lanes (r, g, b, a); an RGB pixel's alpha is 255. With
// `Overread`, an RGB pixel is read as four bytes (the fourth belongs to the next pixel or row and
// is dropped), which the caller allows only where that byte exists.
template <int Bpp, bool Overread>
inline __m128 LoadPixel(const std::uint8_t* p) {
    std::uint32_t packed;
    if constexpr (Bpp == 4 || Overread) {
        std::memcpy(&packed, p, 4);
        if constexpr (Bpp == 3) packed = (packed & 0x00FFFFFFu) | 0xFF000000u;
    } else {
        packed = p[0] | (p[1] << 8) | (p[2] << 16) | 0xFF000000u;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(packed));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

template <int Bpp, bool Overread>
inline void PixelVector(const Weights& w, const std::uint8_t* p00, const std::uint8_t* p01,
                        const std::uint8_t* p10, const std::uint8_t* p11, std::uint8_t* out) {
    __m128 sum = _mm_mul_ps(_mm_set1_ps(w.w00), LoadPixel<Bpp, Overread>(p00));
    sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w.w01), LoadPixel<Bpp, Overread>(p01)));
    sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w.w10), LoadPixel<Bpp, Overread>(p10)));
    sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w.w11), LoadPixel<Bpp, Overread>(p11)));
    // Truncated toward zero; the sums lie in 0..255, so the saturating packs keep them.
    const __m128i whole = _mm_cvttps_epi32(sum);
    const __m128i words = _mm_packs_epi32(whole, whole);
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    out[0] = static_cast<std::uint8_t>(packed);
    out[1] = static_cast<std::uint8_t>(packed >> 8);
    out[2] = static_cast<std::uint8_t>(packed >> 16);
    out[3] = static_cast<std::uint8_t>(packed >> 24);
}

#endif

template <int Bpp, bool Vector, bool Overread>
inline void Pixel(const Weights& w, const std::uint8_t* p00, const std::uint8_t* p01, const std::uint8_t* p10,
                  const std::uint8_t* p11, std::uint8_t* out) {
#if defined(__SSE2__)
    if constexpr (Vector) return PixelVector<Bpp, Overread>(w, p00, p01, p10, p11, out);
#endif
    PixelScalar<Bpp>(w, p00, p01, p10, p11, out);
}

template <int Bpp, bool Vector, bool Overread>
void Row(const std::uint8_t* row0, const std::uint8_t* row1, float fy, const std::vector<Column>& columns,
         std::uint8_t* out) {
    const float gy = 1.0f - fy;
    for (const Column& c : columns) {
        const Weights w{gy * c.gx, fy * c.gx, gy * c.fx, fy * c.fx};
        Pixel<Bpp, Vector, Overread>(w, row0 + c.offset0, row1 + c.offset0, row0 + c.offset1,
                                     row1 + c.offset1, out);
        out += 4;
    }
}

// A row that falls on a source row (fy = 0): the weights of the row above are exactly 0 and add
// nothing, so a column with fx = 0 is P(x0) itself.
template <int Bpp, bool Vector, bool Overread>
void RowOnSourceRow(const std::uint8_t* row0, const std::vector<Column>& columns, std::uint8_t* out) {
    for (const Column& c : columns) {
        const std::uint8_t* p0 = row0 + c.offset0;
        if (c.fx == 0.0f) {
            out[0] = p0[0], out[1] = p0[1], out[2] = p0[2];
            if constexpr (Bpp == 4)
                out[3] = p0[3];
            else
                out[3] = 255;
        } else {
            const Weights w{1.0f * c.gx, 0.0f * c.gx, 1.0f * c.fx, 0.0f * c.fx};
            Pixel<Bpp, Vector, Overread>(w, p0, p0, row0 + c.offset1, row0 + c.offset1, out);
        }
        out += 4;
    }
}

template <int Bpp, bool Vector>
void Resample(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth, std::uint8_t* out) {
    const std::uint8_t* pixels = source.RawData().data();
    const std::size_t stride = static_cast<std::size_t>(source.Width()) * Bpp;
    const std::vector<Column> columns = ColumnsOf<Bpp>(crop);
    const std::size_t outStride = static_cast<std::size_t>(targetWidth) * 4;
    const std::vector<CenterCrop::Sample> rows = crop.Rows();
    const int lastRow = source.Height() - 1;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const CenterCrop::Sample& r = rows[y];
        const std::uint8_t* row0 = pixels + static_cast<std::size_t>(r.i0) * stride;
        const std::uint8_t* row1 = pixels + static_cast<std::size_t>(r.i1) * stride;
        std::uint8_t* outRow = out + y * outStride;
        // Every row but the source's last has a byte after its last pixel.
        const bool overread = r.i1 < lastRow;
        if (r.fraction == 0.0f && overread)
            RowOnSourceRow<Bpp, Vector, true>(row0, columns, outRow);
        else if (r.fraction == 0.0f)
            RowOnSourceRow<Bpp, Vector, false>(row0, columns, outRow);
        else if (overread)
            Row<Bpp, Vector, true>(row0, row1, r.fraction, columns, outRow);
        else
            Row<Bpp, Vector, false>(row0, row1, r.fraction, columns, outRow);
    }
}

}  // namespace

void TextureResample::Run(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                          std::uint8_t* out) {
    if (source.Format() == engine::TextureFormat::RGB24)
        Resample<3, true>(source, crop, targetWidth, out);
    else
        Resample<4, true>(source, crop, targetWidth, out);
}

void TextureResample::RunScalar(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                                std::uint8_t* out) {
    if (source.Format() == engine::TextureFormat::RGB24)
        Resample<3, false>(source, crop, targetWidth, out);
    else
        Resample<4, false>(source, crop, targetWidth, out);
}

}  // namespace vexo::helper
