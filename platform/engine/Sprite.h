#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Object.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

namespace engine {

// A rectangle of a texture drawn as one picture: the rectangle in texture pixels (origin at the
// texture's bottom left), a pivot, the number of texture pixels per world unit and a border (the
// left, bottom, right and top margins in pixels that a sliced sprite renderer keeps unstretched).
// DestroyAsset marks it gone and lets go of its texture (the texture itself stays).
class Sprite : public Object {
public:
    // `pivot` is normalised to the rectangle ((0.5, 0.5) is its centre). Throws
    // std::invalid_argument for a null texture, an empty rectangle or one reaching outside the
    // texture, a pixels-per-unit that is not positive, or a border that is negative or wider or
    // taller than the rectangle.
    Sprite(std::shared_ptr<Texture2D> texture, engine::Rect rect, glm::vec2 pivot,
           float pixelsPerUnit = 100.0f, glm::vec4 border = glm::vec4(0));
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, engine::Rect rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          glm::vec4 border = glm::vec4(0));

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Null once destroyed.
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    engine::Rect Rect() const { return _rect; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    glm::vec2 Pivot() const { return _pivot * glm::vec2(_rect.width, _rect.height); }
    glm::vec2 NormalizedPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Left, bottom, right, top, in pixels.
    glm::vec4 Border() const { return _border; }
    // The sprite's size in world units.
    glm::vec2 BoundsSize() const { return glm::vec2(_rect.width, _rect.height) / _pixelsPerUnit; }

private:
    friend void DestroyAsset(Sprite& sprite);

    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    engine::Rect _rect;
    glm::vec2 _pivot;
    float _pixelsPerUnit;
    glm::vec4 _border;
};

// Marks the sprite gone and releases its texture. Destroying twice is harmless; a null pointer
// is ignored.
void DestroyAsset(Sprite& sprite);
void DestroyAsset(const std::shared_ptr<Sprite>& sprite);

}  // namespace engine
