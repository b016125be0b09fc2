#include "render/UiArtwork.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"

namespace render {
namespace {

// A 32-bit FNV-1a hash. The cast to an unsigned byte keeps it equal on platforms where char is
// signed and where it is not, which std::hash would not promise.
std::uint32_t NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// Expects a hue from 0 up to 1. With hue 0.5, saturation 0.55 and value 0.9, c is 0.495, h is 3, x
// equals c and m is 0.405, giving (0.405, 0.9, 0.9).
glm::vec4 FromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue * 6.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    glm::vec4 rgb{0, 0, 0, 1};
    if (h < 1)
        rgb = {c, x, 0, 1};
    else if (h < 2)
        rgb = {x, c, 0, 1};
    else if (h < 3)
        rgb = {0, c, x, 1};
    else if (h < 4)
        rgb = {0, x, c, 1};
    else if (h < 5)
        rgb = {x, 0, c, 1};
    else
        rgb = {c, 0, x, 1};
    const float m = value - c;
    return {rgb.r + m, rgb.g + m, rgb.b + m, 1};
}

// Whole degrees, so at most 360 hues: two names can share one.
float Hue(std::string_view name) {
    return static_cast<float>(NameHash(name) % 360u) / 360.0f;
}

}  // namespace

UiArtwork& UiArtwork::Of(engine::Engine& engine) {
    auto& artwork = engine.Static<UiArtwork>();
    // A folder chosen earlier through SetFolder is kept.
    if (artwork._folder.empty()) artwork._folder = engine.App().StreamingAssetsPath() / Folder;
    return artwork;
}

glm::vec4 UiArtwork::StandInColor(std::string_view name) {
    return FromHsv(Hue(name), 0.55f, 0.9f);
}

glm::vec4 UiArtwork::StandInOutline(std::string_view name) {
    return FromHsv(Hue(name), 0.7f, 0.35f);
}

void UiArtwork::ReadSlices() {
    // Set before reading, so a missing or malformed file is not tried again on each new name.
    _slicesRead = true;
    const std::filesystem::path path = _folder / SlicesFile;
    const auto text = base::Files::ReadAllText(path);
    if (!text) return;
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        base::Log::Warning(
            fmt::format("UI artwork: {} is not a JSON object; no picture is sliced", path.string()));
        return;
    }
    for (const auto& [name, border] : json.items())
        if (border.is_number() && border.get<double>() >= 0) _borders[name] = border.get<float>();
}

int UiArtwork::KeptTextures() const {
    int kept = 0;
    for (const auto& [name, picture] : _pictures) kept += picture.texture ? 1 : 0;
    return kept;
}

const UiArtwork::Picture& UiArtwork::Find(const std::string& name) {
    if (const auto it = _pictures.find(name); it != _pictures.end()) return it->second;
    if (!_slicesRead) ReadSlices();
    Picture picture;
    const std::filesystem::path path = _folder / (name + ".png");
    // A name is a file's stem, never a path of its own.
    const bool plain =
        !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    const auto bytes = plain ? base::Files::ReadAllBytes(path) : std::nullopt;
    if (bytes) {
        auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
        if (texture->LoadImage(*bytes, true) && texture->Width() > 0 && texture->Height() > 0) {
            texture->SetName(name);
            picture.texture = std::move(texture);
            if (const auto it = _borders.find(name); it != _borders.end()) picture.border = it->second;
        }
    }
    if (!picture.texture)
        base::Log::Warning(
            fmt::format("The picture \"{}\" has no artwork ({}); it is drawn in a colour of its own", name,
                        path.string()));
    // An entry without a texture is stored too, which is what keeps the warning to one per name.
    // The returned reference survives later insertions, since unordered_map does not move its
    // elements.
    return _pictures.emplace(name, std::move(picture)).first->second;
}

}  // namespace render
