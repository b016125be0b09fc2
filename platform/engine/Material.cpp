/*
 * Builds materials, either fresh or as copies of another material's look.
 */
#include "engine/Material.h"

namespace engine {

Material::Material(std::string name) : _name(std::move(name)) {}

// The base is default-constructed, not copied from the source; the texture pointer is copied, so
// both materials share one texture.
Material::Material(const Material& source, std::string name)
    : Object(),
      _name(std::move(name)),
      _mainTexture(source._mainTexture),
      _color(source._color),
      _mainTextureScale(source._mainTextureScale),
      _mainTextureOffset(source._mainTextureOffset),
      _renderQueue(source._renderQueue) {}

std::shared_ptr<Material> Material::Create(std::string name) {
    return std::make_shared<Material>(std::move(name));
}

}  // namespace engine
