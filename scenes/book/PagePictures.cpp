/*
 * Maps a page number to its picture file and loads that file as a sprite. The file, the texture
 * and the sprite share one base name, so page 3 is page-3 throughout.
 */
#include "scenes/book/PagePictures.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Texture2D.h"

namespace vexo::scene::book::PagePictures {

std::string SpriteName(int page) {
    return fmt::format("page-{0}", page);
}

std::filesystem::path PathOf(int page) {
    return engine::Application::Current().StreamingAssetsPath() / Folder / (SpriteName(page) + ".png");
}

std::shared_ptr<engine::Sprite> Load(int page) {
    const std::filesystem::path path = PathOf(page);
    const auto bytes = base::Files::ReadAllBytes(path);
    if (!bytes) {
        base::Log::Warning("PagePictures: no picture at " + path.string());
        return nullptr;
    }
    // The 1 by 1 size is a placeholder: decoding gives the texture the picture's size, so the
    // sprite's rect is read afterwards, for example 0, 0, 400, 300.
    auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
    if (!texture->LoadImage(*bytes, true) || texture->Width() <= 0 || texture->Height() <= 0) {
        base::Log::Warning("PagePictures: the picture does not decode: " + path.string());
        return nullptr;
    }
    texture->SetName(SpriteName(page));
    auto sprite = engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    sprite->SetName(SpriteName(page));
    return sprite;
}

}  // namespace vexo::scene::book::PagePictures
