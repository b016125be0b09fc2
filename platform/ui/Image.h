#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "ui/DebugQuote.h"
#include "ui/IRaycastTarget.h"

namespace ui {

// A UI image: a sprite (by name until sprites carry pixels), a tint, a fill amount and the
// raycast settings. Kept header-only so that the localisation module can set its sprite.
class Image : public engine::Component, public IRaycastTarget {
public:
    explicit Image(engine::SceneObject& owner, std::string spriteName = {})
        : Component(owner), _spriteName(std::move(spriteName)) {}

    const std::string& SpriteName() const { return _spriteName; }
    // Sprites are named for now; a sprite object with pixels plugs in here later.
    virtual void SetSpriteName(std::string name) { _spriteName = std::move(name); }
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
        return fmt::format("sprite={} fill={:.2f}", DebugQuote(_spriteName), _fillAmount);
    }

protected:
    // The sprite's alpha at `uv` (0..1 over the image), or nothing when the sprite has no
    // pixels to test (then every hit inside the rectangle counts).
    virtual std::optional<float> SpriteAlphaAt(glm::vec2 /*uv*/) const { return std::nullopt; }

private:
    std::string _spriteName;
    glm::vec4 _color{1, 1, 1, 1};
    float _fillAmount = 1;
    bool _raycastTarget = true;
    float _alphaThreshold = 0;
};

}  // namespace ui
