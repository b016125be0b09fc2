#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Texture.h"
#include "ui/IRaycastTarget.h"

namespace ui {

// A UI image that shows a whole texture as it is, without a sprite: a picture in memory
// (Texture2D) or one the renderer draws into (RenderTexture, such as a camera's target), tinted
// by its colour. Without a texture, or once its texture is destroyed, it shows its colour alone.
class RawImage : public engine::Component, public IRaycastTarget {
public:
    explicit RawImage(engine::SceneObject& owner, std::shared_ptr<engine::Texture> texture = nullptr)
        : Component(owner), _texture(std::move(texture)) {}

    const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture) { _texture = std::move(texture); }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    // Every point of its rectangle counts.
    bool RaycastHit(glm::vec2 screenPoint) const override;
    // texture="name" WxH (or texture=none).
    std::string DebugState() const override;

private:
    std::shared_ptr<engine::Texture> _texture;
    glm::vec4 _color{1, 1, 1, 1};
    bool _raycastTarget = true;
};

}  // namespace ui
