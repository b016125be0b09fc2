#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace render {

// Draws the screen of `engine` now and writes it to `file` as an RGB PNG, making its folder when
// missing. False when the picture cannot be encoded or the file cannot be written.
bool WriteScreenshotPng(engine::Engine& engine, const std::filesystem::path& file);

}  // namespace render
