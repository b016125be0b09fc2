/*
 * Encodes and decodes JPEG pictures in memory with libturbojpeg. Each call checks its input,
 * creates its own library handle and hands back either a full result or, through Fail, a trace
 * message and nullopt. Handles and library buffers sit in owning pointers, so every early return
 * releases them.
 */
#include "codec/Jpeg.h"

#include <turbojpeg.h>

#include <memory>
#include <string_view>

#include "base/Log.h"

namespace codec {
namespace {

struct TjDestroy {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDestroy>;

struct TjFree {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};
using TjBuffer = std::unique_ptr<unsigned char, TjFree>;

// T cannot be deduced from `why`, so callers name it: Bytes when encoding, Image when decoding.
template <typename T>
std::optional<T> Fail(std::string_view why) {
    base::Log::Trace(fmt::format("jpeg: {}", why));
    return std::nullopt;
}

}  // namespace

std::optional<base::Bytes> EncodeJpeg(const Image& img, int quality) {
    return EncodeJpeg(RowsOf(img), quality);
}

std::optional<base::Bytes> EncodeJpeg(const ImageRows& img, int quality) {
    if (!IsWellFormed(img)) return Fail<base::Bytes>("image is not well formed");
    if (quality < 1 || quality > 100) return Fail<base::Bytes>("quality must be within 1..100");
    const TjHandle tj(tjInitCompress());
    if (!tj) return Fail<base::Bytes>(tjGetErrorStr2(nullptr));

    // libturbojpeg grows its own buffer as it writes; it is copied once at the end.
    unsigned char* raw = nullptr;
    unsigned long size = 0;
    const int pixelFormat = img.format == PixelFormat::RGBA32 ? TJPF_RGBA : TJPF_RGB;
    // The 0 after the width is the row pitch, meaning tightly packed rows, which is the layout
    // IsWellFormed has just checked.
    const int rc = tjCompress2(tj.get(), img.pixels.data(), img.width, 0, img.height, pixelFormat, &raw,
                               &size, TJSAMP_420, quality, img.bottomUp ? TJFLAG_BOTTOMUP : 0);
    // Takes ownership before rc is looked at, so a buffer left by a failed call is freed too.
    const TjBuffer jpeg(raw);
    if (rc != 0 || !jpeg) return Fail<base::Bytes>(tjGetErrorStr2(tj.get()));
    return base::Bytes(jpeg.get(), jpeg.get() + size);
}

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail<Image>("no data");
    const TjHandle tj(tjInitDecompress());
    if (!tj) return Fail<Image>(tjGetErrorStr2(nullptr));

    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colorspace) != 0) {
        return Fail<Image>(tjGetErrorStr2(tj.get()));
    }
    // Must come before the resize: it holds the size claimed by the header to 2^26 pixels, which
    // is 192 MiB as RGB24.
    if (width <= 0 || height <= 0 ||
        static_cast<std::size_t>(width) > kMaxImagePixels / static_cast<std::size_t>(height)) {
        return Fail<Image>("picture too large");
    }

    Image img{width, height, PixelFormat::RGB24, {}};
    img.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    if (tjDecompress2(tj.get(), bytes.data(), bytes.size(), img.pixels.data(), width, 0, height, TJPF_RGB,
                      0) != 0) {
        // The call returns nonzero for warnings as well as errors, so only the error code tells
        // whether the pixels are worth keeping.
        if (tjGetErrorCode(tj.get()) != TJERR_WARNING) return Fail<Image>(tjGetErrorStr2(tj.get()));
        base::Log::Trace(fmt::format("jpeg: decoded with a warning: {}", tjGetErrorStr2(tj.get())));
    }
    return img;
}

}  // namespace codec
