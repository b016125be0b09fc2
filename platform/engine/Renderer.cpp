/*
 * Holds a renderer's material slots and swaps a shared material for a private copy when Material
 * or Materials first asks for it. Copies are remembered by weak pointers, so a replaced one can
 * die with its last holder.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace engine {

Renderer::Renderer(SceneObject& owner) : Component(owner) {
    ComponentRegistry<Renderer>::Current().Add(*this);
}

std::shared_ptr<engine::Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    if (_materials.empty())
        _materials.push_back(std::move(material));
    else
        _materials.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
    _materials = std::move(materials);
}

bool Renderer::OwnsInstance(const engine::Material& material) const {
    // An expired entry locks to null, which never equals the address of a material.
    return std::any_of(_instances.begin(), _instances.end(),
                       [&](const std::weak_ptr<engine::Material>& w) { return w.lock().get() == &material; });
}

std::shared_ptr<engine::Material> Renderer::Instance(std::shared_ptr<engine::Material>& slot) {
    // Without the ownership test each call would copy the copy and add another suffix to its name.
    if (!slot || OwnsInstance(*slot)) return slot;
    // Clearing dead entries before adding one keeps the list from growing as materials are
    // replaced.
    std::erase_if(_instances, [](const std::weak_ptr<engine::Material>& w) { return w.expired(); });
    slot = std::make_shared<engine::Material>(*slot, slot->Name() + engine::Material::InstanceSuffix);
    _instances.push_back(slot);
    return slot;
}

std::vector<std::shared_ptr<engine::Material>> Renderer::Materials() {
    // The slot is passed by reference, so _materials itself is updated. Two slots that share one
    // material end up with separate copies.
    for (auto& m : _materials) Instance(m);
    return _materials;
}

std::shared_ptr<engine::Material> Renderer::Material() {
    return _materials.empty() ? nullptr : Instance(_materials.front());
}

}  // namespace engine
