/*
 * Keeps a texture's pixels in one tightly packed byte buffer and converts between those bytes,
 * float colours and encoded pictures. The constructors, Reinitialize and CopyFromImage get their
 * buffer from Allocate, which sets size, format and byte count together, so offsets worked out
 * from them stay inside it. Pixel access passes CheckAccess first; then Offset turns coordinates
 * into a byte position for ReadAt and WriteAt, which check nothing themselves. LoadImage decodes
 * and hands the result to CopyFromImage, while the encoders read the stored rows through Rows. A
 * process-wide counter follows construction and release.
 */
#include "engine/Texture2D.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>

#include "codec/Jpeg.h"
#include "codec/Png.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

// The length is tested first, so input shorter than the signature is no match and is not read past
// its end.
template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& prefix) {
    return bytes.size() >= N && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Clamping first keeps the result in 0..255, and lround rounds halves up here: 0.5 gives 127.5,
// stored as 128, which ToUnit reads back as about 0.502.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float ToUnit(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f;
}

// Each factor is widened before multiplying, since 40000 x 20000 pixels at 4 bytes exceed a 32-bit
// int. Callers must reject negative sizes first, as they would turn into huge ones.
std::size_t PixelBytes(int width, int height, TextureFormat format) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
           static_cast<std::size_t>(BytesPerPixel(format));
}

std::atomic<int> liveTextures{0};

// RGBA32 and ARGB32 both map to the codec's RGBA32, because their bytes are laid out alike.
codec::PixelFormat ToCodec(TextureFormat format) {
    return format == TextureFormat::RGB24 ? codec::PixelFormat::RGB24 : codec::PixelFormat::RGBA32;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _format(format), _mipChain(mipChain) {
    if (width < 0 || height < 0) throw std::invalid_argument("a texture cannot have a negative size");
    Allocate(width, height, format, true);
    // Counted last: if the size check or the allocation throws, no destructor runs to take the
    // count back.
    ++liveTextures;
}

Texture2D::Texture2D(ForOverwrite, int width, int height, TextureFormat format, bool mipChain)
    : _format(format), _mipChain(mipChain) {
    if (width < 0 || height < 0) throw std::invalid_argument("a texture cannot have a negative size");
    Allocate(width, height, format, false);
    ++liveTextures;
}

Texture2D::~Texture2D() {
    // A texture that went through Release has already been taken off the count.
    if (IsAlive()) --liveTextures;
}

int Texture2D::LiveCount() {
    return liveTextures.load();
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return std::make_shared<Texture2D>(width, height, format, mipChain);
}

std::shared_ptr<Texture2D> Texture2D::CreateForOverwrite(int width, int height, TextureFormat format,
                                                         bool mipChain) {
    return std::make_shared<Texture2D>(ForOverwrite{}, width, height, format, mipChain);
}

int Texture2D::MipmapCount() const {
    if (!_mipChain) return 1;
    // The 1 keeps an empty texture at one level. The bit width counts the halvings down to 1: 256
    // x 64 gives 9 levels, 5 x 3 gives 3 (5, 2, 1).
    const auto largest = static_cast<unsigned>(std::max({_width, _height, 1}));
    return std::bit_width(largest);
}

void Texture2D::CheckAccess() const {
    // Tested before readability, so a texture that is both destroyed and unreadable is reported as
    // destroyed.
    if (!IsAlive()) throw GoneReferenceError("texture '" + _name + "' was destroyed");
    if (!_readable)
        throw TextureNotReadableError("texture '" + _name +
                                      "' is not readable (Apply made it no longer readable)");
}

int Texture2D::Wrap(int v, int size) const {
    if (_wrapMode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    // The remainder takes the sign of v, so negatives need shifting up: with size 4, -1 gives -1
    // and then 3, while -4 gives 0.
    const int m = v % size;
    return m < 0 ? m + size : m;
}

std::size_t Texture2D::Offset(int x, int y) const {
    // Wrap needs a size of at least 1: it would otherwise divide by zero or clamp to an upper
    // bound of -1.
    if (_width == 0 || _height == 0) throw std::out_of_range("texture '" + _name + "' has no pixels");
    const auto wx = static_cast<std::size_t>(Wrap(x, _width));
    const auto wy = static_cast<std::size_t>(Wrap(y, _height));
    return (wy * static_cast<std::size_t>(_width) + wx) * static_cast<std::size_t>(BytesPerPixel(_format));
}

glm::vec4 Texture2D::ReadAt(std::size_t offset) const {
    const std::uint8_t* p = _pixels.get() + offset;
    // RGB24 has no fourth byte; p[3] would be the next pixel's red, or past the end for the last
    // pixel.
    const float a = _format == TextureFormat::RGB24 ? 1.0f : ToUnit(p[3]);
    return {ToUnit(p[0]), ToUnit(p[1]), ToUnit(p[2]), a};
}

void Texture2D::WriteAt(std::size_t offset, glm::vec4 color) {
    std::uint8_t* p = _pixels.get() + offset;
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    if (_format != TextureFormat::RGB24) p[3] = ToByte(color.a);
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    CheckAccess();
    return ReadAt(Offset(x, y));
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) {
    CheckAccess();
    WriteAt(Offset(x, y), color);
}

glm::vec4 Texture2D::GetPixelBilinear(float u, float v) const {
    CheckAccess();
    // Pixel centres lie at half coordinates, so subtracting 0.5 makes whole numbers fall on
    // centres. With width 4 and u = 0, fx is -0.5, x0 is -1 and tx is 0.5: Repeat mixes columns 3
    // and 0 equally, Clamp reads column 0 twice.
    const float fx = u * static_cast<float>(_width) - 0.5f;
    const float fy = v * static_cast<float>(_height) - 0.5f;
    // Floor rather than a plain cast, which would round -0.5 to 0 and make the weight negative.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    // Offset wraps each neighbour on its own, so x0 + 1 may pass the right edge and y0 + 1 the
    // top.
    const glm::vec4 bottom = ReadAt(Offset(x0, y0)) * (1 - tx) + ReadAt(Offset(x0 + 1, y0)) * tx;
    const glm::vec4 top = ReadAt(Offset(x0, y0 + 1)) * (1 - tx) + ReadAt(Offset(x0 + 1, y0 + 1)) * tx;
    return bottom * (1 - ty) + top * ty;
}

std::vector<glm::vec4> Texture2D::GetPixels() const {
    CheckAccess();
    const auto bpp = static_cast<std::size_t>(BytesPerPixel(_format));
    std::vector<glm::vec4> out(_byteCount / bpp);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = ReadAt(i * bpp);
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    CheckAccess();
    const auto bpp = static_cast<std::size_t>(BytesPerPixel(_format));
    std::vector<Color32> out(_byteCount / bpp);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* p = _pixels.get() + i * bpp;
        out[i] = {p[0], p[1], p[2], bpp == 4 ? p[3] : std::uint8_t{255}};
    }
    return out;
}

void Texture2D::SetPixels(std::span<const glm::vec4> colors) {
    CheckAccess();
    const auto bpp = static_cast<std::size_t>(BytesPerPixel(_format));
    // Checked before the first write, so a wrong count leaves the pixels untouched.
    if (colors.size() * bpp != _byteCount)
        throw std::invalid_argument("SetPixels on texture '" + _name +
                                    "' needs exactly width * height colours");
    for (std::size_t i = 0; i < colors.size(); ++i) WriteAt(i * bpp, colors[i]);
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    CheckAccess();
    const auto bpp = static_cast<std::size_t>(BytesPerPixel(_format));
    if (colors.size() * bpp != _byteCount)
        throw std::invalid_argument("SetPixels32 on texture '" + _name +
                                    "' needs exactly width * height colours");
    for (std::size_t i = 0; i < colors.size(); ++i) {
        std::uint8_t* p = _pixels.get() + i * bpp;
        p[0] = colors[i].r;
        p[1] = colors[i].g;
        p[2] = colors[i].b;
        if (bpp == 4) p[3] = colors[i].a;
    }
}

// The span points into the current buffer, so it dangles once Reinitialize, CopyFromImage,
// LoadImage or DestroyAsset replaces or frees that buffer. Writes through it do not raise the
// content version.
std::span<std::uint8_t> Texture2D::RawData() {
    CheckAccess();
    return {_pixels.get(), _byteCount};
}

std::span<const std::uint8_t> Texture2D::RawData() const {
    CheckAccess();
    return {_pixels.get(), _byteCount};
}

void Texture2D::LoadRawTextureData(std::span<const std::uint8_t> bytes) {
    CheckAccess();
    if (bytes.size() != _byteCount)
        throw std::invalid_argument("LoadRawTextureData on texture '" + _name + "' got " +
                                    std::to_string(bytes.size()) + " bytes, needs " +
                                    std::to_string(_byteCount));
    std::copy(bytes.begin(), bytes.end(), _pixels.get());
}

// Checks only for destruction, not readability, so an unreadable texture can be applied again.
// Passing false does not make it readable once more.
void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    if (!IsAlive()) throw GoneReferenceError("texture '" + _name + "' was destroyed");
    ++_applyCount;
    ++_contentVersion;
    if (makeNoLongerReadable) _readable = false;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap) {
    // Zero sizes are accepted and give an empty buffer. A refused call changes nothing.
    if (!IsAlive() || width < 0 || height < 0) return false;
    _mipChain = hasMipMap;
    _readable = true;
    Allocate(width, height, format, true);
    return true;
}

codec::Image Texture2D::ToImage() const {
    CheckAccess();
    // Row by row from the top, in one pass.
    codec::Image img{_width, _height, ToCodec(_format), {}};
    img.pixels.reserve(_byteCount);
    const std::size_t stride = PixelBytes(_width, 1, _format);
    // Walks back from the end, where the top row is stored: two rows of 6 bytes are copied as
    // 6..11, then 0..5. Without the stride test a texture of width 0 would loop forever, as 0 >= 0
    // holds.
    for (std::size_t at = _byteCount; at >= stride && stride > 0; at -= stride)
        img.pixels.insert(img.pixels.end(), _pixels.get() + (at - stride), _pixels.get() + at);
    return img;
}

bool Texture2D::CopyFromImage(const codec::Image& image) {
    // Tested before Allocate, which discards the old pixels, so a rejected picture leaves the
    // texture as it was.
    if (!IsAlive() || !codec::IsWellFormed(image)) return false;
    const TextureFormat format =
        image.format == codec::PixelFormat::RGB24 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    Allocate(image.width, image.height, format, false);
    // The codec's rows are top-down, ours bottom-up.
    const std::size_t stride = PixelBytes(_width, 1, _format);
    // Starts just past the picture's last row, its bottom one, and steps back as the target moves
    // up. Allocate has already set _byteCount to the new picture's size.
    const std::uint8_t* from = image.pixels.data() + _byteCount;
    for (std::size_t at = 0; at < _byteCount; at += stride, from -= stride)
        std::copy(from - stride, from, _pixels.get() + at);
    _readable = true;
    return true;
}

codec::ImageRows Texture2D::Rows() const {
    CheckAccess();
    return {_width, _height, ToCodec(_format), GpuData(), true};
}

base::Bytes Texture2D::EncodeToJPG(int quality) const {
    // A codec failure becomes empty bytes, but a destroyed or unreadable texture still throws,
    // from CheckAccess in Rows.
    return codec::EncodeJpeg(Rows(), quality).value_or(base::Bytes{});
}

base::Bytes Texture2D::EncodeToPNG() const {
    return codec::EncodePng(Rows()).value_or(base::Bytes{});
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable) {
    if (!IsAlive()) return false;
    std::optional<codec::Image> img;
    if (StartsWith(bytes, kPngSignature))
        img = codec::DecodePng(bytes);
    else if (StartsWith(bytes, kJpegSignature))
        img = codec::DecodeJpeg(bytes);
    // Covers an unknown signature too, since then neither decoder ran and img is still empty.
    if (!img || !codec::IsWellFormed(*img)) return false;
    const bool png = StartsWith(bytes, kPngSignature);
    if (png && img->format == codec::PixelFormat::RGB24) {
        // PNGs always load with an alpha channel.
        std::vector<std::uint8_t> rgba(img->pixels.size() / 3 * 4);
        // Three bytes in, four out, the added alpha being opaque: 6 bytes of RGB become 8.
        for (std::size_t i = 0, j = 0; i < img->pixels.size(); i += 3, j += 4) {
            rgba[j] = img->pixels[i];
            rgba[j + 1] = img->pixels[i + 1];
            rgba[j + 2] = img->pixels[i + 2];
            rgba[j + 3] = 255;
        }
        img->pixels = std::move(rgba);
        img->format = codec::PixelFormat::RGBA32;
    }
    CopyFromImage(*img);
    // Must follow CopyFromImage, which makes the texture readable.
    _readable = !markNonReadable;
    return true;
}

void Texture2D::Allocate(int width, int height, TextureFormat format, bool clear) {
    const std::size_t bytes = PixelBytes(width, height, format);
    // The new buffer exists before the old one is dropped, so a failed allocation leaves pixels,
    // size and format matching each other.
    _pixels = clear ? std::make_unique<std::uint8_t[]>(bytes)
                    : std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
    _byteCount = bytes;
    ++_contentVersion;
    _width = width;
    _height = height;
    _format = format;
}

void Texture2D::Release() {
    // Makes a second release do nothing; otherwise the live count would drop twice.
    if (!IsAlive()) return;
    --liveTextures;
    _width = 0;
    _height = 0;
    _pixels.reset();
    _byteCount = 0;
    Invalidate();
}

void DestroyAsset(Texture2D& texture) {
    texture.Release();
}

void DestroyAsset(const std::shared_ptr<Texture2D>& texture) {
    if (texture) DestroyAsset(*texture);
}

}  // namespace engine
