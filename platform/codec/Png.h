#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/Files.h"
#include "codec/Image.h"

namespace codec {

// Lossless PNG (8-bit RGB or RGBA, as the image's format) through libpng's simplified API.
// Returns nullopt for an image that is not well formed or a library error.
std::optional<base::Bytes> EncodePng(const Image& img);
// The same for rows where they lie (bottom-up ones too); the bytes are those of the same picture
// held top-down.
std::optional<base::Bytes> EncodePng(const ImageRows& rows);

// Decodes a PNG to 8-bit channels, rows top-down: RGBA32 when the file has an alpha channel or a
// transparency chunk, RGB24 otherwise (grey and palette pictures are expanded). 16-bit files are
// reduced to 8 bits. Returns nullopt for data that is not a PNG, is truncated or corrupt, or is
// larger than kMaxImagePixels.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace codec
