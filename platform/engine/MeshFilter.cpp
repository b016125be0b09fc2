/*
 * Tracks whether the filter's mesh is its own copy, so repeated GetMesh calls return the same one.
 */
#include "engine/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) {
    _mesh = std::move(mesh);
    // Makes the next GetMesh copy this mesh instead of handing out the shared one.
    _ownsMesh = false;
}

std::shared_ptr<engine::Mesh> MeshFilter::GetMesh() {
    if (_ownsMesh && _mesh) return _mesh;
    _mesh = _mesh ? std::make_shared<engine::Mesh>(*_mesh, _mesh->Name() + InstanceSuffix)
                  : engine::Mesh::Create(Name() + InstanceSuffix);
    _ownsMesh = true;
    return _mesh;
}

}  // namespace engine
