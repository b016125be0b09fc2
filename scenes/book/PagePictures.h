#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace vexo::scene::book {

// The printed book's page pictures among the app's assets (book/pages/page-N.png), which the
// read and record scenes show.
namespace PagePictures {

constexpr const char* Folder = "book/pages";

// "page-N", the name of page N's picture and sprite.
std::string SpriteName(int page);
std::filesystem::path PathOf(int page);
// Page N's picture as a sprite covering it; null, with a warning naming the file, when it is
// missing or does not decode.
std::shared_ptr<engine::Sprite> Load(int page);

}  // namespace PagePictures
}  // namespace vexo::scene::book
