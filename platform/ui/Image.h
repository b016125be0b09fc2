#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "ui/DebugQuote.h"
#include "ui/IRaycastTarget.h"

namespace ui {

// A UI image: a sprite (a sprite object with pixels, or only a name), a tint, a fill amount and
// the raycast settings. Kept header-only so that the localisation module can set its sprite.
class Image : public engine::Component, public IRaycastTarget {
public:
    explicit Image(engine::SceneObject& owner, std::string spriteName = {})
        : Component(owner), _spriteName(std::move(spriteName)) {}

    // The sprite object's name when it has one, else the name it was given.
    const std::string& SpriteName() const { return _sprite ? _sprite->Name() : _spriteName; }
    // Names the sprite; a sprite object of another name is let go (the image shows its colour).
    virtual void SetSpriteName(std::string name) {
        if (_sprite && _sprite->Name() != name) _sprite.reset();
        _spriteName = std::move(name);
    }
    // The sprite with pixels that the screen draws and the alpha hit test reads, or null.
    const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) {
        _spriteName = sprite ? sprite->Name() : std::string();
        _sprite = std::move(sprite);
    }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // Pointer hits where the sprite's alpha is below this threshold pass through (0: every hit counts).
    float AlphaHitTestMinimumThreshold() const { return _alphaThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaThreshold = threshold; }

    bool RaycastHit(glm::vec2 screenPoint) const override {
        if (!_raycastTarget) return false;
        const engine::Rect rect = GetTransform().WorldRect();
        if (!rect.Contains(screenPoint)) return false;
        if (_alphaThreshold <= 0) return true;
        const glm::vec2 uv{rect.width > 0 ? (screenPoint.x - rect.x) / rect.width : 0,
                           rect.height > 0 ? (screenPoint.y - rect.y) / rect.height : 0};
        const std::optional<float> alpha = SpriteAlphaAt(uv);
        return !alpha || *alpha >= _alphaThreshold;
    }

    std::string DebugState() const override {
        return fmt::format("sprite={} fill={:.2f}", DebugQuote(SpriteName()), _fillAmount);
    }

protected:
    // The sprite's alpha at `uv` (0..1 over the image; the texel under it, kept inside the
    // sprite's rectangle), or nothing when the sprite has no pixels to test (then every hit
    // inside the rectangle counts).
    virtual std::optional<float> SpriteAlphaAt(glm::vec2 uv) const {
        if (!_sprite || !_sprite->IsAlive() || !_sprite->Texture()) return std::nullopt;
        const engine::Texture2D& texture = *_sprite->Texture();
        const std::span<const std::uint8_t> texels = texture.GpuData();
        if (texels.empty()) return std::nullopt;
        if (texture.Format() == engine::TextureFormat::RGB24) return 1.0f;
        const engine::Rect r = _sprite->Rect();
        const int x = std::clamp(static_cast<int>(std::floor(r.x + uv.x * r.width)), static_cast<int>(r.x),
                                 static_cast<int>(std::ceil(r.x + r.width)) - 1);
        const int y = std::clamp(static_cast<int>(std::floor(r.y + uv.y * r.height)), static_cast<int>(r.y),
                                 static_cast<int>(std::ceil(r.y + r.height)) - 1);
        const std::size_t pixel = static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width()) +
                                  static_cast<std::size_t>(x);
        return static_cast<float>(texels[pixel * 4 + 3]) / 255.0f;
    }

private:
    std::shared_ptr<engine::Sprite> _sprite;
    std::string _spriteName;
    glm::vec4 _color{1, 1, 1, 1};
    float _fillAmount = 1;
    bool _raycastTarget = true;
    float _alphaThreshold = 0;
};

}  // namespace ui
