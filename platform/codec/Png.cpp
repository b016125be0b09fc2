/*
 * Converts between in-memory pictures and PNG bytes through libpng's png_image calls. Each
 * direction sets the version, then installs a guard that frees libpng's state on every later
 * return; failures become a trace line and nullopt. Encoding allocates for the worst case and
 * trims afterwards, while decoding reads the header first, so the dimensions are checked before
 * pixel memory is allocated.
 */
#include "codec/Png.h"

#include <png.h>

#include <memory>
#include <string_view>

#include "base/Log.h"

namespace codec {
namespace {

// Releases what libpng holds for a png_image (its opaque part); the png_image itself is a local.
// The simplified API handles libpng's longjmp errors internally, so no setjmp is needed here.
struct PngImageFree {
    void operator()(png_image* image) const { png_image_free(image); }
};
using PngImageGuard = std::unique_ptr<png_image, PngImageFree>;

template <typename T>
std::optional<T> Fail(std::string_view why) {
    base::Log::Trace(fmt::format("png: {}", why));
    return std::nullopt;
}

}  // namespace

std::optional<base::Bytes> EncodePng(const Image& img) {
    return EncodePng(RowsOf(img));
}

std::optional<base::Bytes> EncodePng(const ImageRows& img) {
    if (!IsWellFormed(img)) return Fail<base::Bytes>("image is not well formed");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(img.width);
    image.height = static_cast<png_uint_32>(img.height);
    image.format = img.format == PixelFormat::RGBA32 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const PngImageGuard guard(&image);

    // An upper bound computed from width, height and format, so those fields must be set first;
    // the write call replaces size with the bytes actually used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    base::Bytes out(size);
    // A negative stride tells libpng that the bottom row comes first.
    const auto stride = static_cast<png_int_32>(img.width * BytesPerPixel(img.format));
    if (png_image_write_to_memory(&image, out.data(), &size, 0, img.pixels.data(),
                                  img.bottomUp ? -stride : stride, nullptr) == 0) {
        return Fail<base::Bytes>(image.message);
    }
    out.resize(size);
    return out;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail<Image>("no data");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const PngImageGuard guard(&image);
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        return Fail<Image>(image.message);
    // The zero test comes first because height is the divisor, and dividing the limit avoids the
    // overflow that width * height could hit.
    if (image.width == 0 || image.height == 0 ||
        static_cast<std::size_t>(image.width) > kMaxImagePixels / static_cast<std::size_t>(image.height)) {
        return Fail<Image>("picture too large");
    }

    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Image img{static_cast<int>(image.width),
              static_cast<int>(image.height),
              alpha ? PixelFormat::RGBA32 : PixelFormat::RGB24,
              {}};
    // PNG_IMAGE_SIZE depends on the format chosen above, to which libpng converts while finishing
    // the read; the stride of 0 below means tightly packed top-down rows.
    img.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, img.pixels.data(), 0, nullptr) == 0)
        return Fail<Image>(image.message);
    return img;
}

}  // namespace codec
