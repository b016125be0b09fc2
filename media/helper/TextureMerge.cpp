#include "media/helper/TextureMerge.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexo::helper {
namespace {

// The formula on bytes. With B, O and A the channels over 255, a channel is stored as
// round(255 · (B · (1 − A) + O)) limited to 255, that is O + round(B · (255 − A) / 255), the
// addition limited to 255. Its exact value has a fraction of k / 255, never nearer to one half
// than 1 / 510, far more than the single-precision steps of the float formula can move it; so
// rounding the exact value, (B · (255 − A) + 127) div 255, gives the float formula's bytes for
// every one of the 2^24 inputs.
inline std::uint8_t Blend(std::uint8_t b, std::uint8_t o, std::uint8_t a) {
    const unsigned kept = (b * (255u - a) + 127u) / 255u;
    return static_cast<std::uint8_t>(std::min(255u, kept + o));
}

// One pixel; `o` null where the overlay takes no part (O = (0, 0, 0, 0): the background's colour).
template <int BgBpp, int OvBpp>
inline void MergePixel(const std::uint8_t* b, const std::uint8_t* o, std::uint8_t* out) {
    if (o) {
        const std::uint8_t a = OvBpp == 4 ? o[3] : 255;
        out[0] = Blend(b[0], o[0], a);
        out[1] = Blend(b[1], o[1], a);
        out[2] = Blend(b[2], o[2], a);
    } else {
        out[0] = b[0], out[1] = b[1], out[2] = b[2];
    }
    out[3] = 255;
}

#if defined(__SSE2__)

inline std::uint32_t Load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Four pixels as four 32-bit lanes, r in the low byte. The fourth byte of an RGB pixel is not its
// own (every caller sets or ignores that byte); the last pixel is read in three bytes, so that no
// read passes the group's twelve bytes.
template <int Bpp>
inline __m128i Load4(const std::uint8_t* p) {
    if constexpr (Bpp == 4) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    } else {
        const std::uint32_t last = p[9] | std::uint32_t{p[10]} << 8 | std::uint32_t{p[11]} << 16;
        return _mm_setr_epi32(static_cast<int>(Load32(p)), static_cast<int>(Load32(p + 3)),
                              static_cast<int>(Load32(p + 6)), static_cast<int>(last));
    }
}

// Blend on the eight 16-bit channels of two pixels, with (255 − A) in every channel of a pixel.
inline __m128i Kept(__m128i background, __m128i inverseAlpha) {
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(background, inverseAlpha), _mm_set1_epi16(127));
    // x div 255 = (x · 0x8081) >> 23 for every 16-bit x.
    return _mm_srli_epi16(_mm_mulhi_epu16(sum, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// 255 − A for the two pixels of eight 16-bit channels.
inline __m128i InverseAlpha(__m128i overlay) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(overlay, 0xFF), 0xFF);
    return _mm_sub_epi16(_mm_set1_epi16(255), alpha);
}

template <int BgBpp, int OvBpp>
inline void Merge4(const std::uint8_t* bg, const std::uint8_t* ov, std::uint8_t* out) {
    const __m128i b = Load4<BgBpp>(bg);
    __m128i result;
    if (!ov) {
        result = b;
    } else if constexpr (OvBpp == 3) {
        // An opaque overlay: B · 0 + O.
        result = Load4<OvBpp>(ov);
    } else {
        const __m128i o = Load4<OvBpp>(ov);
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = Kept(_mm_unpacklo_epi8(b, zero), InverseAlpha(_mm_unpacklo_epi8(o, zero)));
        const __m128i high = Kept(_mm_unpackhi_epi8(b, zero), InverseAlpha(_mm_unpackhi_epi8(o, zero)));
        result = _mm_adds_epu8(_mm_packus_epi16(low, high), o);
    }
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(result, opaque));
}

#endif

// Columns [from, to) of one row: background pixels from `bg`, overlay pixels from `ov` (null:
// none), RGBA out; all three pointers at column `from`.
template <int BgBpp, int OvBpp, bool Vector>
void MergeSpan(const std::uint8_t* bg, const std::uint8_t* ov, int from, int to, std::uint8_t* out) {
    int x = from;
#if defined(__SSE2__)
    if constexpr (Vector) {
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
