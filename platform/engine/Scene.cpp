/*
 * Owns the root objects of one scene and passes them in and out by unique_ptr. Destruction takes
 * two steps: a torn-down root stays in _roots, hidden from RootObjects and FindRoot, until Reap
 * frees it. The _reapDue flag tells Reap whether there is any work.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    // Roots are torn down by the scene manager before a scene is dropped; this frees what is left.
    for (auto& r : _roots) r->Teardown();
    // By now each root has been torn down, so no teardown hook ran after another root was already
    // freed.
    _roots.clear();
}

SceneObject& Scene::CreateRoot(std::string name) {
    auto obj = std::make_unique<SceneObject>(std::move(name), *this);
    SceneObject& ref = *obj;
    _roots.push_back(std::move(obj));
    return ref;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& r : _roots)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

SceneObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& r : _roots)
        if (r->IsAlive() && r->Name() == name) return r.get();
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index) {
    root->SetSceneRecursively(*this);
    // Marks travel with the object: whatever it still has to free now depends on this scene's
    // Reap.
    if (root->_reapDue || root->_tornDown) _reapDue = true;
    if (index < 0 || index > static_cast<int>(_roots.size()))
        _roots.push_back(std::move(root));
    else
        _roots.insert(_roots.begin() + index, std::move(root));
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == _roots.end()) throw std::logic_error("object is not a root of scene " + _name);
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

bool Scene::Reap() {
    if (!_reapDue) return false;
    // Cleared before anything is freed, so a mark set meanwhile is kept for the next call.
    _reapDue = false;
    std::erase_if(_roots, [](const auto& r) { return !r->IsAlive(); });
    for (auto& r : _roots) r->Reap();
    return true;
}

// Counts roots that await a reap: in [destroyed, A], A is 1 here but 0 in RootObjects.
int Scene::RootIndex(const SceneObject& root) const {
    for (std::size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i].get() == &root) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
