#pragma once

#include "engine/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object at the object's transform, sub-mesh i with
// material i (sub-meshes past the materials are not drawn; a missing material draws white).
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(SceneObject& owner) : Renderer(owner) {}
};

}  // namespace engine
