#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

// What every renderer has: its materials, one per sub-mesh (or one for a sprite), and a sorting
// order among transparent renderers. Enabled renderers on active objects are drawn by the cameras
// whose culling mask holds their object's layer.
//
// The shared materials are those set on it (shared with other renderers). Materials() gives the
// renderer's own instances: on first use each shared material is replaced by a copy named after it
// with Material::InstanceSuffix, which then is the renderer's shared material too, so that changes
// to it stay with this renderer. Later calls give the same instances.
class Renderer : public Component {
public:
    // The first shared material, or null.
    std::shared_ptr<engine::Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);
    const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

    // The renderer's own instance of its first material (made on first use), or null without one.
    std::shared_ptr<engine::Material> Material();
    // The renderer's own instances of all its materials (made on first use).
    std::vector<std::shared_ptr<engine::Material>> Materials();
    // Whether `material` is an instance this renderer made.
    bool OwnsInstance(const engine::Material& material) const;

    // Transparent renderers of equal queue draw in ascending sorting order, then back to front.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    explicit Renderer(SceneObject& owner);

private:
    std::vector<std::shared_ptr<engine::Material>> _materials;
    // Instance() turns a shared material into this renderer's own copy.
    std::shared_ptr<engine::Material> Instance(std::shared_ptr<engine::Material>& slot);

    std::vector<std::weak_ptr<engine::Material>> _instances;
    int _sortingOrder = 0;
};

}  // namespace engine
