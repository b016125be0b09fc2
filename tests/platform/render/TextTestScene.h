#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "RenderTestScene.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "render/Framebuffer.h"
#include "render/Screen.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace render_test {

// Sets an environment variable (or unsets it) for its own lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
        if (const char* old = std::getenv(_name.c_str())) _old = old;
        if (value)
            setenv(_name.c_str(), value->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    ~ScopedEnvironment() {
        if (_old)
            setenv(_name.c_str(), _old->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

// The box of pixels a text inked, inclusive, in framebuffer pixels (y up); empty when none.
struct Ink {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int count = 0;
    // Pixels exactly of the text's colour (fully covered).
    int solid = 0;

    bool Empty() const { return count == 0; }
    int Width() const { return x1 - x0 + 1; }
    int Height() const { return y1 - y0 + 1; }
    float CentreX() const { return static_cast<float>(x0 + x1 + 1) / 2; }
    float CentreY() const { return static_cast<float>(y0 + y1 + 1) / 2; }
};

// A screen of 320 x 200 on a black background with a screen-sized canvas, for laying out texts
// in screen pixels and reading back what they drew.
class TextTestScene : public RenderTestScene {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 200;

    TextTestScene() : RenderTestScene(Width, Height) { render::Screen::Of(E()).SetClearColor({0, 0, 0, 1}); }

    // A text under `parent` covering `rect` (pivot at its bottom left).
    static ui::Text& AddText(engine::SceneObject& parent, const std::string& name, engine::Rect rect,
                             std::string text, int size = 24, glm::vec4 color = {1, 0.5f, 0, 1}) {
        auto& label = AddRect(parent, name, rect).AddComponent<ui::Text>(std::move(text));
        label.SetFontSize(size);
        label.SetColor(color);
        return label;
    }

    // What the last draw inked (every pixel that is not the black background) inside `area`
    // (the whole screen when not given), and how many pixels are exactly `color`.
    static Ink InkOf(const render::Framebuffer& picture, engine::Color32 color,
                     std::optional<engine::Rect> area = std::nullopt) {
        const engine::Rect a = area.value_or(engine::Rect{0, 0, Width, Height});
        Ink ink;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(a.y + a.height); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(a.x + a.width); ++x) {
                const engine::Color32 p = picture.Pixel(x, y);
                if (p.r == 0 && p.g == 0 && p.b == 0) continue;
                if (ink.count == 0) ink.x0 = ink.x1 = x, ink.y0 = ink.y1 = y;
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
                ++ink.count;
                if (p == color) ++ink.solid;
            }
        }
        return ink;
    }

    static constexpr engine::Color32 Orange{255, 128, 0, 255};

private:
    // Texts are drawn with the font found through fontconfig, whatever the caller's environment.
    ScopedEnvironment _fontPath{"VEXO_FONT_PATH", std::nullopt};
};

}  // namespace render_test
