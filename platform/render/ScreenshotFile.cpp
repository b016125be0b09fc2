/*
 * Draws an engine's screen on the spot, copies the framebuffer into an RGB24 texture of the same
 * size and writes that texture's PNG encoding to disk.
 */
#include "render/ScreenshotFile.h"

#include <system_error>

#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/Texture2D.h"
#include "render/Screen.h"

namespace render {

bool WriteScreenshotPng(engine::Engine& engine, const std::filesystem::path& file) {
    Screen& screen = Screen::Of(engine);
    screen.DrawNow();
    const Framebuffer& picture = screen.GetFramebuffer();
    engine::Texture2D texture(picture.Width(), picture.Height(), engine::TextureFormat::RGB24, false);
    picture.CopyTo(texture, {0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())},
                   0, 0);
    const base::Bytes png = texture.EncodeToPNG();
    if (png.empty()) return false;
    // A bare file name has no parent folder to make. With the error code, a file system failure
    // here does not throw, and the result comes from the write alone.
    if (file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
    }
    return base::Files::WriteAllBytesAtomic(file, png);
}

}  // namespace render
