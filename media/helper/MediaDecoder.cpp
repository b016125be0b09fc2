/*
 * Chooses a picture decoder by a file's first bytes, not by its name, and wraps what comes out in
 * an engine asset. A std::exception from a decoder, an unknown signature and a malformed image end
 * as the same null, so callers test only the pointer. Both coroutines own their bytes and contain
 * no co_await, so the work runs in one go.
 */
#include "media/helper/MediaDecoder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

#include "codec/Image.h"
#include "codec/Jpeg.h"
#include "codec/Png.h"

namespace vexo::helper {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xff, 0xd8, 0xff};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& prefix) {
    // The size is tested first because std::equal reads N bytes: a file of just FF D8 is turned
    // down as a JPEG without a read of a third byte.
    return bytes.size() >= N && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<codec::Image> DecodeImage(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kJpegSignature)) return codec::DecodeJpeg(bytes);
    if (StartsWith(bytes, kPngSignature)) return codec::DecodePng(bytes);
    return std::nullopt;
}

// Whatever is not RGBA32 counts as RGB24, so a further pixel format in codec would need its own
// case here.
engine::TextureFormat FormatOf(const codec::Image& image) {
    return image.format == codec::PixelFormat::RGBA32 ? engine::TextureFormat::RGBA32
                                                      : engine::TextureFormat::RGB24;
}

}  // namespace

tasks::Task<std::shared_ptr<engine::AudioClip>> MediaDecoder::DecodeMp3Clip(base::Bytes bytes,
                                                                            std::string name) {
    auto mp3 = std::make_shared<const base::Bytes>(std::move(bytes));
    try {
        co_return engine::AudioClip::CreateCompressed(std::move(name), std::move(mp3));
    } catch (const std::exception&) {
        co_return nullptr;
    }
}

tasks::Task<std::shared_ptr<engine::Texture2D>> MediaDecoder::DecodeTexture(base::Bytes bytes,
                                                                            std::string name) {
    std::optional<codec::Image> image;
    try {
        image = DecodeImage(bytes);
    } catch (const std::exception&) {
        image.reset();
    }
    // Tested before the texture is created, since its size and format come from the image.
    if (!image || !codec::IsWellFormed(*image)) co_return nullptr;
    auto texture = engine::Texture2D::Create(image->width, image->height, FormatOf(*image));
    if (!texture->CopyFromImage(*image)) co_return nullptr;
    texture->SetName(std::move(name));
    co_return texture;
}

}  // namespace vexo::helper
