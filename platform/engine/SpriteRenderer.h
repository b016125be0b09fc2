#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

// Shows a sprite in the world at its object's transform, tinted by a colour. Its size in world
// units is the sprite's (pixels over pixels per unit) times the object's scale. World-space
// drawing belongs to the cameras, so the screen shows it once they render.
class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(SceneObject& owner, std::shared_ptr<engine::Sprite> sprite = nullptr)
        : Component(owner), _sprite(std::move(sprite)) {}

    const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { _sprite = std::move(sprite); }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    std::string DebugState() const override;

private:
    std::shared_ptr<engine::Sprite> _sprite;
    glm::vec4 _color{1, 1, 1, 1};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
