#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Mesh.h"

namespace engine {

// Holds the mesh that the mesh renderer on the same object draws. The shared mesh may be shared
// with other filters; GetMesh gives this filter's own copy, made on first use and named after
// its source with InstanceSuffix, which from then on is the filter's shared mesh as well.
class MeshFilter : public Component {
public:
    static constexpr const char* InstanceSuffix = " Instance";

    explicit MeshFilter(SceneObject& owner, std::shared_ptr<engine::Mesh> mesh = nullptr)
        : Component(owner), _mesh(std::move(mesh)) {}

    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh);
    // This filter's own mesh (see above); an empty one named after the object when it has none.
    std::shared_ptr<engine::Mesh> GetMesh();

private:
    std::shared_ptr<engine::Mesh> _mesh;
    bool _ownsMesh = false;
};

}  // namespace engine
