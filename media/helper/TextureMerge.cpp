#include "media/helper/TextureMerge.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexo::helper {
namespace {

// A colour channel as the texture reads it: byte / 255.
inline float Unit(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f;
}

// A channel 0..1 stored as the texture stores a colour: clamped, times 255, rounded to the
// nearest with halves away from zero (the fraction of a float below 256 is exact).
inline std::uint8_t ToByte(float channel) {
    const float t = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    const int whole = static_cast<int>(t);
    return static_cast<std::uint8_t>(whole + (t - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// One pixel: colour = B × (1 − O.a) + O, alpha 1; `o` null where the overlay takes no part
// (O = (0, 0, 0, 0)).
template <int BgBpp, int OvBpp>
inline void MergePixel(const std::uint8_t* b, const std::uint8_t* o, std::uint8_t* out) {
    float keep = 1.0f - 0.0f;
    float add[3] = {0, 0, 0};
    if (o) {
        keep = 1.0f - (OvBpp == 4 ? Unit(o[OvBpp - 1]) : 1.0f);
        add[0] = Unit(o[0]), add[1] = Unit(o[1]), add[2] = Unit(o[2]);
    }
    out[0] = ToByte(Unit(b[0]) * keep + add[0]);
    out[1] = ToByte(Unit(b[1]) * keep + add[1]);
    out[2] = ToByte(Unit(b[2]) * keep + add[2]);
    out[3] = 255;
}

#if defined(__SSE2__)

// Four pixels' channels, one pixel a lane.
struct Channels {
    __m128i r, g, b, a;
};

template <int Bpp>
inline Channels Load4(const std::uint8_t* p) {
    if constexpr (Bpp == 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i low = _mm_set1_epi32(0xFF);
        return {_mm_and_si128(v, low), _mm_and_si128(_mm_srli_epi32(v, 8), low),
                _mm_and_si128(_mm_srli_epi32(v, 16), low), _mm_srli_epi32(v, 24)};
    } else {
        return {_mm_setr_epi32(p[0], p[3], p[6], p[9]), _mm_setr_epi32(p[1], p[4], p[7], p[10]),
                _mm_setr_epi32(p[2], p[5], p[8], p[11]), _mm_set1_epi32(255)};
    }
}

inline __m128 Unit4(__m128i channel) {
    return _mm_div_ps(_mm_cvtepi32_ps(channel), _mm_set1_ps(255.0f));
}

// ToByte on four lanes (max and min are std::clamp for values that are never NaN).
inline __m128i ToByte4(__m128 v) {
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128 t = _mm_mul_ps(v, _mm_set1_ps(255.0f));
    const __m128i whole = _mm_cvttps_epi32(t);
    const __m128 half = _mm_cmpge_ps(_mm_sub_ps(t, _mm_cvtepi32_ps(whole)), _mm_set1_ps(0.5f));
    // A true lane of the comparison is all ones: -1.
    return _mm_sub_epi32(whole, _mm_castps_si128(half));
}

// Four RGBA pixels from byte lanes, alpha 255.
inline void Store4(__m128i r, __m128i g, __m128i b, std::uint8_t* out) {
    __m128i v = _mm_or_si128(r, _mm_slli_epi32(g, 8));
    v = _mm_or_si128(v, _mm_slli_epi32(b, 16));
    v = _mm_or_si128(v, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
}

template <int BgBpp, int OvBpp>
inline void Merge4(const std::uint8_t* bg, const std::uint8_t* ov, std::uint8_t* out) {
    const Channels b = Load4<BgBpp>(bg);
    __m128 keep = _mm_set1_ps(1.0f - 0.0f);
    __m128 addR = _mm_setzero_ps(), addG = _mm_setzero_ps(), addB = _mm_setzero_ps();
    if (ov) {
        const Channels o = Load4<OvBpp>(ov);
        keep = _mm_sub_ps(_mm_set1_ps(1.0f), OvBpp == 4 ? Unit4(o.a) : _mm_set1_ps(1.0f));
        addR = Unit4(o.r), addG = Unit4(o.g), addB = Unit4(o.b);
    }
    Store4(ToByte4(_mm_add_ps(_mm_mul_ps(Unit4(b.r), keep), addR)),
           ToByte4(_mm_add_ps(_mm_mul_ps(Unit4(b.g), keep), addG)),
           ToByte4(_mm_add_ps(_mm_mul_ps(Unit4(b.b), keep), addB)), out);
}

#endif

// Columns [from, to) of one row: background pixels from `bg`, overlay pixels from `ov` (null:
// none), RGBA out; all three pointers at column `from`. The last pixels of a row go one at a
// time, so that no read passes the end of a row.
template <int BgBpp, int OvBpp, bool Vector>
void MergeSpan(const std::uint8_t* bg, const std::uint8_t* ov, int from, int to, std::uint8_t* out) {
    int x = from;
#if defined(__SSE2__)
    if constexpr (Vector) {
        // A 16-byte load of four RGBA pixels, or twelve bytes of RGB read lane by lane.
        for (; x + 4 <= to; x += 4, bg += 4 * BgBpp, out += 16) {
            Merge4<BgBpp, OvBpp>(bg, ov, out);
            if (ov) ov += 4 * OvBpp;
        }
    }
#endif
    for (; x < to; ++x, bg += BgBpp, out += 4) {
        MergePixel<BgBpp, OvBpp>(bg, ov, out);
        if (ov) ov += OvBpp;
    }
}

template <int BgBpp, int OvBpp, bool Vector>
void Merge(const engine::Texture2D& background, const engine::Texture2D& overlay, std::uint8_t* out) {
    const int bw = background.Width(), bh = background.Height();
    const int ow = overlay.Width(), oh = overlay.Height();
    // The overlay's top-right corner sits on the background's: it takes part from column fromX
    // and row fromY on, and background pixel (x, y) meets overlay pixel (x − fromX, y − fromY).
    const int fromX = bw - ow, fromY = bh - oh;
    const int coveredFrom = std::clamp(fromX, 0, bw);
    const std::uint8_t* bg = background.RawData().data();
    const std::uint8_t* ov = overlay.RawData().data();
    for (int y = 0; y < bh; ++y) {
        const std::uint8_t* bgRow = bg + static_cast<std::size_t>(y) * static_cast<std::size_t>(bw) * BgBpp;
        std::uint8_t* outRow = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(bw) * 4;
        if (y < fromY || ow <= 0) {
            MergeSpan<BgBpp, OvBpp, Vector>(bgRow, nullptr, 0, bw, outRow);
            continue;
        }
        const std::uint8_t* ovRow =
            ov + static_cast<std::size_t>(y - fromY) * static_cast<std::size_t>(ow) * OvBpp;
        MergeSpan<BgBpp, OvBpp, Vector>(bgRow, nullptr, 0, coveredFrom, outRow);
        MergeSpan<BgBpp, OvBpp, Vector>(bgRow + static_cast<std::size_t>(coveredFrom) * BgBpp,
                                        ovRow + static_cast<std::size_t>(coveredFrom - fromX) * OvBpp,
                                        coveredFrom, bw, outRow + static_cast<std::size_t>(coveredFrom) * 4);
    }
}

template <bool Vector>
void Dispatch(const engine::Texture2D& background, const engine::Texture2D& overlay, std::uint8_t* out) {
    const bool bgRgb = background.Format() == engine::TextureFormat::RGB24;
    const bool ovRgb = overlay.Format() == engine::TextureFormat::RGB24;
    if (bgRgb && ovRgb)
        Merge<3, 3, Vector>(background, overlay, out);
    else if (bgRgb)
        Merge<3, 4, Vector>(background, overlay, out);
    else if (ovRgb)
        Merge<4, 3, Vector>(background, overlay, out);
    else
        Merge<4, 4, Vector>(background, overlay, out);
}

}  // namespace

void TextureMerge::Run(const engine::Texture2D& background, const engine::Texture2D& overlay,
                       std::uint8_t* out) {
    Dispatch<true>(background, overlay, out);
}

void TextureMerge::RunScalar(const engine::Texture2D& background, const engine::Texture2D& overlay,
                             std::uint8_t* out) {
    Dispatch<false>(background, overlay, out);
}

}  // namespace vexo::helper
