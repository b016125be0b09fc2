#include "media/helper/TextureResample.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
// Compiled for AVX2 whatever the rest of the program is built for, and run only where the machine
// has it. Without FMA: a fused multiply-add would round differently from the formula.
#define VEXO_AVX2_PATH 1
#define VEXO_AVX2 __attribute__((target("avx2")))
#define VEXO_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline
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

// A pixel's four bytes (r in the low byte); an RGB pixel's alpha is 255. With `Overread`, an RGB
// pixel is read as four bytes (the fourth belongs to the next pixel or row and is dropped), which
// the caller allows only where that byte exists.
template <int Bpp, bool Overread>
inline std::uint32_t Packed(const std::uint8_t* p) {
    std::uint32_t packed;
    if constexpr (Bpp == 4 || Overread) {
        std::memcpy(&packed, p, 4);
        if constexpr (Bpp == 3) packed = (packed & 0x00FFFFFFu) | 0xFF000000u;
    } else {
        packed = p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | 0xFF000000u;
    }
    return packed;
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

// A pixel's four channels as float lanes (r, g, b, a).
template <int Bpp, bool Overread>
inline __m128 LoadPixel(const std::uint8_t* p) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(Packed<Bpp, Overread>(p)));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

template <int Bpp, bool Overread>
inline void PixelSse2(const Weights& w, const std::uint8_t* p00, const std::uint8_t* p01,
                      const std::uint8_t* p10, const std::uint8_t* p11, std::uint8_t* out) {
    __m128 sum = _mm_mul_ps(_mm_set1_ps(w.w00), LoadPixel<Bpp, Overread>(p00));
    sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w.w01), LoadPixel<Bpp, Overread>(p01)));
    sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w.w10), LoadPixel<Bpp, Overread>(p10)));
    sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(w.w11), LoadPixel<Bpp, Overread>(p11)));
    // Truncated toward zero; the sums lie in 0..255, so the saturating packs keep them.
    const __m128i whole = _mm_cvttps_epi32(sum);
    const __m128i words = _mm_packs_epi32(whole, whole);
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(out, &packed, 4);
}

#endif

template <int Bpp, bool Vector, bool Overread>
inline void Pixel(const Weights& w, const std::uint8_t* p00, const std::uint8_t* p01, const std::uint8_t* p10,
                  const std::uint8_t* p11, std::uint8_t* out) {
#if defined(__SSE2__)
    if constexpr (Vector) return PixelSse2<Bpp, Overread>(w, p00, p01, p10, p11, out);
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

#if defined(VEXO_AVX2_PATH)

// Two output columns side by side: their weights along x, each in the four lanes of its column's
// pixel, so that a product with gy or fy in every lane gives a weight of the sum for both pixels.
struct ColumnPair {
    float gx[8];
    float fx[8];
    std::size_t a0, a1, b0, b1;  // byte offsets of the two pixels of each column
};

struct ColumnPairs {
    std::vector<ColumnPair> pairs;
    // How many pairs from the first have each column's second pixel right after its first: all but
    // those at the right edge, where the second pixel is the first repeated.
    std::size_t adjacent = 0;
};

template <int Bpp>
ColumnPairs PairsOf(const std::vector<Column>& columns) {
    ColumnPairs out;
    bool adjacent = true;
    for (std::size_t i = 0; i < columns.size(); i += 2) {
        // An odd last column is paired with itself.
        const Column& a = columns[i];
        const Column& b = columns[i + 1 < columns.size() ? i + 1 : i];
        out.pairs.push_back({{a.gx, a.gx, a.gx, a.gx, b.gx, b.gx, b.gx, b.gx},
                             {a.fx, a.fx, a.fx, a.fx, b.fx, b.fx, b.fx, b.fx},
                             a.offset0,
                             a.offset1,
                             b.offset0,
                             b.offset1});
        adjacent = adjacent && a.offset1 == a.offset0 + Bpp && b.offset1 == b.offset0 + Bpp;
        if (adjacent) ++out.adjacent;
    }
    return out;
}

// Two pixels' channels as float lanes: the first pixel in the low four, the second in the high.
template <int Bpp, bool Overread>
VEXO_AVX2_INLINE __m256 LoadPair(const std::uint8_t* a, const std::uint8_t* b) {
    const std::uint64_t both = Packed<Bpp, Overread>(a) | std::uint64_t{Packed<Bpp, Overread>(b)} << 32;
    const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(both));
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes));
}

// For two columns whose second pixels follow their first: their four pixels of a row, as two
// pairs for LoadPair's lanes (the first pixels, then the second). Reads eight bytes at each column,
// two bytes past an RGB column's pixels, which the caller allows only where they exist.
template <int Bpp>
VEXO_AVX2_INLINE void LoadAdjacent(const std::uint8_t* a, const std::uint8_t* b, __m256& first,
                                   __m256& second) {
    const __m128i pa = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a));
    const __m128i pb = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b));
    __m128i pixels;  // a's first, b's first, a's second, b's second
    if constexpr (Bpp == 4) {
        pixels = _mm_unpacklo_epi32(pa, pb);
    } else {
        const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 8, 9, 10, -1, 3, 4, 5, -1, 11, 12, 13, -1);
        pixels = _mm_or_si128(_mm_shuffle_epi8(_mm_unpacklo_epi64(pa, pb), spread),
                              _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    }
    first = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(pixels));
    second = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_unpackhi_epi64(pixels, pixels)));
}

// A pair's two pixels, their channels truncated to integers: the same single-precision products
// and sums as the scalar loop, lane by lane.
template <int Bpp, bool Overread, bool Adjacent>
VEXO_AVX2_INLINE __m256i PairAvx2(const std::uint8_t* row0, const std::uint8_t* row1, __m256 gy, __m256 fy,
                                  const ColumnPair& p) {
    const __m256 gx = _mm256_loadu_ps(p.gx), fx = _mm256_loadu_ps(p.fx);
    __m256 p00, p01, p10, p11;
    if constexpr (Adjacent) {
        LoadAdjacent<Bpp>(row0 + p.a0, row0 + p.b0, p00, p10);
        LoadAdjacent<Bpp>(row1 + p.a0, row1 + p.b0, p01, p11);
    } else {
        p00 = LoadPair<Bpp, Overread>(row0 + p.a0, row0 + p.b0);
        p01 = LoadPair<Bpp, Overread>(row1 + p.a0, row1 + p.b0);
        p10 = LoadPair<Bpp, Overread>(row0 + p.a1, row0 + p.b1);
        p11 = LoadPair<Bpp, Overread>(row1 + p.a1, row1 + p.b1);
    }
    // (gy·gx)·P00 + (fy·gx)·P01 + (gy·fx)·P10 + (fy·fx)·P11, in that order.
    __m256 sum = _mm256_mul_ps(_mm256_mul_ps(gy, gx), p00);
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_mul_ps(fy, gx), p01));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_mul_ps(gy, fx), p10));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_mul_ps(fy, fx), p11));
    return _mm256_cvttps_epi32(sum);
}

// Two pairs' four pixels, packed and stored together. The sums lie in 0..255, so the saturating
// packs keep them; after the packs the pixels lie in the 32-bit lanes 0, 4, 1 and 5, in that order.
template <int Bpp, bool Overread, bool Adjacent>
VEXO_AVX2_INLINE void TwoPairsAvx2(const std::uint8_t* row0, const std::uint8_t* row1, __m256 gy, __m256 fy,
                                   const ColumnPair* p, std::uint8_t* out) {
    const __m256i first = PairAvx2<Bpp, Overread, Adjacent>(row0, row1, gy, fy, p[0]);
    const __m256i second = PairAvx2<Bpp, Overread, Adjacent>(row0, row1, gy, fy, p[1]);
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(first, second), _mm256_setzero_si256());
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(bytes, order)));
}

template <int Bpp, bool Overread>
VEXO_AVX2 void RowAvx2(const std::uint8_t* row0, const std::uint8_t* row1, float fy, const ColumnPairs& pairs,
                       int targetWidth, std::uint8_t* out) {
    const __m256 gys = _mm256_set1_ps(1.0f - fy), fys = _mm256_set1_ps(fy);
    // Held apart from the vector: stores through `out` could alias it otherwise.
    const ColumnPair* p = pairs.pairs.data();
    const ColumnPair* const whole = p + targetWidth / 2;  // the pairs of two columns
    // Reading adjacent pixels together passes an RGB pixel's bytes (see LoadAdjacent).
    const ColumnPair* const adjacentEnd =
        Bpp == 4 || Overread ? p + std::min(pairs.adjacent, static_cast<std::size_t>(whole - p)) : p;
    for (; adjacentEnd - p >= 2; p += 2, out += 16)
        TwoPairsAvx2<Bpp, Overread, true>(row0, row1, gys, fys, p, out);
    for (; whole - p >= 2; p += 2, out += 16)
        TwoPairsAvx2<Bpp, Overread, false>(row0, row1, gys, fys, p, out);
    // At most one more pair, then the odd last column (paired with itself).
    for (; p != pairs.pairs.data() + pairs.pairs.size(); ++p, out += 8) {
        const __m256i sums = PairAvx2<Bpp, Overread, false>(row0, row1, gys, fys, *p);
        const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(sums, sums), _mm256_setzero_si256());
        const __m128i two = _mm256_castsi256_si128(
            _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
        if (p == whole) {
            const int one = _mm_cvtsi128_si32(two);
            std::memcpy(out, &one, 4);
        } else {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), two);
        }
    }
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

using Path = TextureResample::Path;

template <int Bpp, Path P>
void Resample(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth, std::uint8_t* out) {
    constexpr bool kVector = P != Path::Portable;
    const std::uint8_t* pixels = source.RawData().data();
    const std::size_t stride = static_cast<std::size_t>(source.Width()) * Bpp;
    const std::vector<Column> columns = ColumnsOf<Bpp>(crop);
#if defined(VEXO_AVX2_PATH)
    const ColumnPairs pairs = P == Path::Avx2 ? PairsOf<Bpp>(columns) : ColumnPairs{};
#endif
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
        if (r.fraction == 0.0f && overread) {
            RowOnSourceRow<Bpp, kVector, true>(row0, columns, outRow);
        } else if (r.fraction == 0.0f) {
            RowOnSourceRow<Bpp, kVector, false>(row0, columns, outRow);
        } else {
#if defined(VEXO_AVX2_PATH)
            if constexpr (P == Path::Avx2) {
                if (overread)
                    RowAvx2<Bpp, true>(row0, row1, r.fraction, pairs, targetWidth, outRow);
                else
                    RowAvx2<Bpp, false>(row0, row1, r.fraction, pairs, targetWidth, outRow);
                continue;
            }
#endif
            if (overread)
                Row<Bpp, kVector, true>(row0, row1, r.fraction, columns, outRow);
            else
                Row<Bpp, kVector, false>(row0, row1, r.fraction, columns, outRow);
        }
    }
}

template <Path P>
void ResampleAs(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth, std::uint8_t* out) {
    if (source.Format() == engine::TextureFormat::RGB24)
        Resample<3, P>(source, crop, targetWidth, out);
    else
        Resample<4, P>(source, crop, targetWidth, out);
}

}  // namespace

std::vector<TextureResample::Path> TextureResample::Paths() {
    std::vector<Path> paths{Path::Portable};
#if defined(__SSE2__)
    paths.push_back(Path::Sse2);
#endif
#if defined(VEXO_AVX2_PATH)
    if (HasAvx2()) paths.push_back(Path::Avx2);
#endif
    return paths;
}

void TextureResample::Run(const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                          std::uint8_t* out) {
#if defined(VEXO_AVX2_PATH)
    if (HasAvx2()) return ResampleAs<Path::Avx2>(source, crop, targetWidth, out);
#endif
#if defined(__SSE2__)
    return ResampleAs<Path::Sse2>(source, crop, targetWidth, out);
#else
    return ResampleAs<Path::Portable>(source, crop, targetWidth, out);
#endif
}

void TextureResample::Run(Path path, const engine::Texture2D& source, const CenterCrop& crop, int targetWidth,
                          std::uint8_t* out) {
    switch (path) {
        case Path::Portable:
            return ResampleAs<Path::Portable>(source, crop, targetWidth, out);
#if defined(__SSE2__)
        case Path::Sse2:
            return ResampleAs<Path::Sse2>(source, crop, targetWidth, out);
#endif
#if defined(VEXO_AVX2_PATH)
        case Path::Avx2:
            if (HasAvx2()) return ResampleAs<Path::Avx2>(source, crop, targetWidth, out);
            break;
#endif
        default:
            break;
    }
    throw std::invalid_argument("TextureResample: this machine cannot run the path asked for");
}

}  // namespace vexo::helper
