#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/Files.h"
#include "codec/Image.h"

namespace codec {

inline constexpr int kDefaultJpegQuality = 75;

// Baseline JPEG with 4:2:0 chroma subsampling through libturbojpeg. RGBA32 pictures lose their
// alpha. Returns nullopt for an image that is not well formed, a quality outside 1..100, or a
// library error.
std::optional<base::Bytes> EncodeJpeg(const Image& img, int quality = kDefaultJpegQuality);
// The same for rows where they lie (bottom-up ones too); the bytes are those of the same picture
// held top-down.
std::optional<base::Bytes> EncodeJpeg(const ImageRows& rows, int quality = kDefaultJpegQuality);

// Decodes any JPEG libturbojpeg reads (grey, colour, CMYK) to RGB24, rows top-down. Returns
// nullopt when the data is not a JPEG, the picture is larger than kMaxImagePixels, or the
// decoder fails; data the decoder only warns about (such as a stream ending early, whose missing
// part comes out grey) still yields the picture, with a warning on the trace channel.
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace codec
