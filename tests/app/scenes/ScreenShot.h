#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "base/Files.h"
#include "codec/Image.h"
#include "codec/Png.h"
#include "support/AppHarness.h"

namespace scene_test {

// What the console's `screenshot` verb saves of the app's screen, read back: the picture a
// tester looks at.
class ScreenShot {
public:
    explicit ScreenShot(testing_support::AppHarness& app) {
        const std::filesystem::path file = app.DataPath() / "screen-shot.png";
        app.Run("screenshot " + file.string());
        const auto bytes = base::Files::ReadAllBytes(file);
        if (!bytes) throw std::logic_error("no screenshot was written");
        auto picture = codec::DecodePng(*bytes);
        if (!picture) throw std::logic_error("the screenshot is no PNG");
        _picture = std::move(*picture);
    }

    int Width() const { return _picture.width; }
    int Height() const { return _picture.height; }
    // The colour at screen pixel (x, y), origin at the bottom left as the engine's; nothing
    // outside the screen.
    std::optional<glm::vec3> At(int x, int y) const {
        if (x < 0 || y < 0 || x >= _picture.width || y >= _picture.height) return std::nullopt;
        const int bpp = codec::BytesPerPixel(_picture.format);
        const auto i = (static_cast<std::size_t>(_picture.height - 1 - y) * _picture.width + x) * bpp;
        return glm::vec3(_picture.pixels[i], _picture.pixels[i + 1], _picture.pixels[i + 2]) / 255.0f;
    }

private:
    codec::Image _picture;
};

}  // namespace scene_test
