#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "base/Files.h"
#include "codec/Image.h"
#include "engine/Object.h"
#include "engine/Texture.h"

namespace engine {

// Pixel layouts of a texture, 8 bits a channel. ARGB32 is kept for code written against that
// name: its bytes are laid out as RGBA32's (r, g, b, a), so the two differ only in the format the
// texture reports.
enum class TextureFormat { RGB24, RGBA32, ARGB32 };

// What a pixel read outside the texture sees: the texture repeated, or its nearest edge.
enum class TextureWrapMode { Repeat, Clamp };

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

// Raised when the pixels of a texture that Apply made no longer readable are read or written.
class TextureNotReadableError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

constexpr int BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::RGB24 ? 3 : 4;
}

// A picture in memory. Rows are stored from the bottom up: row 0 is the bottom of the picture
// and (0, 0) its bottom-left pixel, as in the engine's screen and texture coordinates (the codec's
// pictures are top-down; encoding and loading flip them). A new texture is transparent black,
// except one made by CreateForOverwrite.
//
// Colours are glm::vec4 (r, g, b, a in 0..1; rounded to the nearest byte when stored) or Color32.
// An RGB24 texture reads alpha as 1 and ignores the alpha it is given.
//
// The renderer uploads the pixels (GpuData) when it first draws the texture and again after each
// change of its content version: Apply, LoadImage, CopyFromImage and Reinitialize raise it, so
// pixels written directly reach the renderer at the next Apply, as on a device.
// Apply(.., makeNoLongerReadable = true) keeps the pixels for the renderer but makes every later
// read or write of them through this class raise TextureNotReadableError, as on a device where
// the CPU copy was freed.
//
// DestroyAsset frees the pixels and marks the texture gone: it then reports a size of 0, and
// reading, writing or encoding its pixels raises GoneReferenceError.
class Texture2D : public Texture {
    // Lets only this class ask for pixels left unset (see CreateForOverwrite).
    class ForOverwrite {
        friend class Texture2D;
        ForOverwrite() = default;
    };

public:
    // Throws std::invalid_argument for a negative size.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    Texture2D(ForOverwrite, int width, int height, TextureFormat format, bool mipChain);
    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true);
    // The same without clearing the pixels first, for a texture that the caller fills whole
    // (through RawData) before anything reads it: what its pixels hold until then is unspecified.
    static std::shared_ptr<Texture2D> CreateForOverwrite(int width, int height,
                                                         TextureFormat format = TextureFormat::RGBA32,
                                                         bool mipChain = true);
    ~Texture2D() override;

    // How many textures of the process hold their pixels now: made and neither destroyed
    // (DestroyAsset) nor freed. Any thread may make textures, so it is counted atomically.
    static int LiveCount();

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    TextureFormat Format() const { return _format; }
    // 1 without a mip chain, otherwise the levels down to 1x1.
    int MipmapCount() const;
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    bool IsReadable() const { return _readable; }

    // Coordinates outside the texture wrap as the wrap mode says (for writes too).
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 color);
    // Bilinear sample at normalised coordinates (0..1 across the texture, pixel centres at
    // (x + 0.5) / width), wrapping as the wrap mode says.
    glm::vec4 GetPixelBilinear(float u, float v) const;

    // Every pixel, row by row from the bottom.
    std::vector<glm::vec4> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Throws std::invalid_argument unless exactly Width() * Height() colours are given.
    void SetPixels(std::span<const glm::vec4> colors);
    void SetPixels32(std::span<const Color32> colors);

    // The pixel bytes as stored (bottom row first, tightly packed), for fast paths.
    std::span<std::uint8_t> RawData();
    std::span<const std::uint8_t> RawData() const;
    // Replaces the bytes; throws std::invalid_argument unless the size matches.
    void LoadRawTextureData(std::span<const std::uint8_t> bytes);
    // The bytes the renderer samples; readable or not (empty once destroyed).
    std::span<const std::uint8_t> GpuData() const { return {_pixels.get(), _byteCount}; }

    // Records an upload (see above); makeNoLongerReadable blocks later pixel access.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int ApplyCount() const { return _applyCount; }
    // Raised by every change that the renderer must upload (see above).
    std::uint64_t ContentVersion() const { return _contentVersion; }

    // New size (and format), every pixel transparent black, readable again. False for a
    // negative size or a destroyed texture.
    bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap = false);
    bool Reinitialize(int width, int height) { return Reinitialize(width, height, _format, _mipChain); }
    bool Resize(int width, int height) { return Reinitialize(width, height); }

    // Encoded pictures; empty bytes when the codec fails (a zero-sized texture, a quality
    // outside 1..100). Alpha is dropped by JPEG.
    base::Bytes EncodeToJPG(int quality = 75) const;
    base::Bytes EncodeToPNG() const;
    // Replaces size, format and pixels with a JPEG (becoming RGB24) or a PNG (becoming RGBA32),
    // told apart by their signature. Returns false for anything else or data that does not
    // decode, leaving the texture as it was.
    bool LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable = false);

    // The picture as the codec holds it (rows top-down; ARGB32 as RGBA32).
    codec::Image ToImage() const;
    // The texture's own rows for the codec, bottom-up, valid while the pixels are unchanged.
    codec::ImageRows Rows() const;
    // Takes size, format and pixels from a well-formed codec picture (readable again); false
    // otherwise.
    bool CopyFromImage(const codec::Image& image);

private:
    friend void DestroyAsset(Texture2D& texture);
    void Release();
    void CheckAccess() const;
    std::size_t Offset(int x, int y) const;
    int Wrap(int v, int size) const;
    glm::vec4 ReadAt(std::size_t offset) const;
    void WriteAt(std::size_t offset, glm::vec4 color);
    // A new size and format with pixels allocated for them, cleared or left unset.
    void Allocate(int width, int height, TextureFormat format, bool clear);

    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureFormat _format;
    bool _mipChain;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    bool _readable = true;
    int _applyCount = 0;
    std::uint64_t _contentVersion = 0;
    // Not a std::vector, which would clear pixels that are about to be overwritten.
    std::unique_ptr<std::uint8_t[]> _pixels;
    std::size_t _byteCount = 0;
};

// Frees the texture's pixels and marks it gone (see Texture2D). Destroying twice is harmless;
// a null pointer is ignored.
void DestroyAsset(Texture2D& texture);
void DestroyAsset(const std::shared_ptr<Texture2D>& texture);

}  // namespace engine
