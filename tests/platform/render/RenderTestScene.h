#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "render/Screen.h"
#include "support/CanvasTestScene.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace render_test {

// A small screen (64 x 48) with one loaded scene holding a screen-sized canvas, and helpers to
// lay out images in screen pixels.
class RenderTestScene : public testing_support::CanvasTestScene {
public:
    static constexpr int Width = 64;
    static constexpr int Height = 48;

    explicit RenderTestScene(int width = Width, int height = Height) : CanvasTestScene(width, height) {}

    render::Screen& Screen() { return render::Screen::Of(E()); }

    // An image under `parent` covering `rect` (pivot at its bottom left), in `color`.
    static ui::Image& AddImage(engine::SceneObject& parent, const std::string& name, engine::Rect rect,
                               glm::vec4 color) {
        auto& image = AddRect(parent, name, rect).AddComponent<ui::Image>();
        image.SetColor(color);
        return image;
    }

    // The picture drawn now.
    const render::Framebuffer& Draw() {
        Screen().DrawNow();
        return Screen().GetFramebuffer();
    }
};

inline engine::Color32 Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b, 255};
}

// An opaque colour (0..1 a channel) as the framebuffer stores it.
inline engine::Color32 Color32Of(glm::vec4 c) {
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// A texture of `w` x `h` whose pixel (x, y) is `pixel(x, y)`.
template <typename F>
std::shared_ptr<engine::Texture2D> MakeTexture(int w, int h, engine::TextureFormat format, F pixel) {
    auto texture = engine::Texture2D::Create(w, h, format, false);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(pixel(x, y));
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

}  // namespace render_test
