#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Texture2D.h"

namespace engine {
class Renderer;
}

namespace vexo::ar::regionCapture {

// A textured part of a model: shows the colouring texture saved for the target `id`
// (Coloring/<id>.jpg) on its renderer's instances of the listed materials. Each time it is
// enabled it loads that file again; when none is saved the part keeps its own texture.
class TextureBehaviour : public engine::Component {
public:
    explicit TextureBehaviour(engine::SceneObject& owner) : Component(owner) {}
    TextureBehaviour(engine::SceneObject& owner, std::string id_,
                     std::vector<std::shared_ptr<engine::Material>> materials_)
        : Component(owner), id(std::move(id_)), materials(std::move(materials_)) {}

    // Sets the texture on every material instance of the renderer whose name contains the name
    // of one of `materials` (the instances carry their source's name and a suffix). Throws
    // std::logic_error when the part has no renderer.
    void ChangeTexture(std::shared_ptr<engine::Texture2D> texture);

    void Awake() override;
    void OnEnable() override;

    std::string id;
    std::vector<std::shared_ptr<engine::Material>> materials;

private:
    engine::Ref<engine::Renderer> _renderer;
};

}  // namespace vexo::ar::regionCapture
