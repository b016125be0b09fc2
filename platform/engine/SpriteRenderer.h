#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

// How a sprite renderer fills its size: Simple draws the sprite at its own size (pixels over
// pixels per unit); Sliced stretches it to Size, keeping the sprite's border margins at their
// own size and stretching the middle.
enum class SpriteDrawMode { Simple, Sliced };

// Shows a sprite in the world at its object's transform (in its local x-y plane, pivot at the
// origin), tinted by a colour and by its material's colour, times the object's scale. Sprites
// draw with their own texture; without a material the renderer uses a transparent default one.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(SceneObject& owner, std::shared_ptr<engine::Sprite> sprite = nullptr)
        : Renderer(owner), _sprite(std::move(sprite)) {}

    const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { _sprite = std::move(sprite); }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }

    // The size drawn, in local units: the size set for a sliced renderer; the sprite's own size
    // (zero without a sprite) for a simple one, which keeps a size set for when it is sliced.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size) { _size = size; }

    std::string DebugState() const override;

private:
    std::shared_ptr<engine::Sprite> _sprite;
    glm::vec4 _color{1, 1, 1, 1};
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    glm::vec2 _size{0};
};

}  // namespace engine
