/*
 * Keeps the object tree: ownership, activity and the freeing of what was destroyed. Moves go
 * through Detach, then Adopt or AdoptRoot, which hand over a unique_ptr and leave addresses
 * unchanged. Teardown disables and destroys but does not free the object; it marks the path up to
 * the scene, and a later Reap follows the marks down. Until then destroyed entries stay in the
 * lists, where Children, Components and FindChild skip them.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene)
    : _name(std::move(name)), _scene(&scene), _transform(*this) {}

// Does nothing after an earlier Teardown. Otherwise it runs while the members still exist, so
// children are torn down before they are freed.
SceneObject::~SceneObject() {
    Teardown();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf || o->_tornDown) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshComponents();
}

void SceneObject::RefreshComponents() {
    // Children before siblings, components in order; a hook may change the tree, so walk copies.
    for (auto* c : Components()) c->Refresh();
    for (auto* child : Children()) child->RefreshComponents();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::invalid_argument("object \"" + _name + "\" cannot be put on layer " +
                                    std::to_string(layer) + " (layers are 0 to 31)");
    _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    // A bad layer throws here, before any object of the subtree has changed.
    SetLayer(layer);
    for (auto* c : Children()) c->SetLayerRecursively(layer);
}

// Positions in this list can differ from SiblingIndex and GetChild, which count destroyed children
// until the reap.
std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(_children.size());
    for (const auto& c : _children)
        if (!c->_tornDown) out.push_back(c.get());
    return out;
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> out;
    for (const auto& c : _components)
        if (!c->_destroyed) out.push_back(c.get());
    return out;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name), *_scene);
    child->_parent = this;
    SceneObject& ref = *child;
    _children.push_back(std::move(child));
    return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> c, ComponentHooks hooks) {
    Component& ref = *c;
    _components.push_back(std::move(c));
    Engine::Current().RegisterComponent(ref, hooks);
    // The component is owned and registered by now, so Awake can find it on its object. If Awake
    // adds further components the vector may reallocate, but ref stays valid because the component
    // itself does not move.
    ref.Awake();
    ref.Refresh();
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return _scene->RootIndex(*this);
    for (std::size_t i = 0; i < _parent->_children.size(); ++i)
        if (_parent->_children[i].get() == this) return static_cast<int>(i);
    return -1;
}

// _scene keeps its old value until the object is adopted. The caller must hold on to the result,
// as dropping it destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!_parent) return _scene->DetachRoot(*this);
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    auto owned = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return owned;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child, int index) {
    child->_parent = this;
    child->SetSceneRecursively(*_scene);
    // Without this, destroyed parts of the child would stay unfreed: MarkReapDue stops at the
    // child's existing mark, and Reap does not enter an unmarked parent.
    if (child->_reapDue || child->_tornDown) MarkReapDue();
    if (index < 0 || index > static_cast<int>(_children.size()))
        _children.push_back(std::move(child));
    else
        _children.insert(_children.begin() + index, std::move(child));
}

void SceneObject::SetSceneRecursively(Scene& scene) {
    _scene = &scene;
    for (auto& c : _children) c->SetSceneRecursively(scene);
}

// The index counts siblings without this object: moving A to 2 in [A, B, C] first leaves [B, C],
// then puts A after C. A negative or too large index appends.
void SceneObject::SetSiblingIndex(int index) {
    SceneObject* parent = _parent;
    Scene& scene = *_scene;
    auto owned = Detach();
    if (parent)
        parent->Adopt(std::move(owned), index);
    else
        scene.AdoptRoot(std::move(owned), index);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(-1);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) throw std::logic_error("cannot parent an object under itself");
    // The world pose has to be read before Detach, while the old parent still applies.
    const glm::vec3 pos = _transform.Position();
    const glm::quat rot = _transform.Rotation();
    const glm::vec3 scale = _transform.LossyScale();
    Scene& scene = parent ? *parent->_scene : *_scene;
    auto owned = Detach();
    if (parent)
        parent->Adopt(std::move(owned));
    else
        scene.AdoptRoot(std::move(owned));
    if (worldPositionStays) {
        _transform.SetPosition(pos);
        _transform.SetRotation(rot);
        const glm::vec3 ps = parent ? parent->_transform.LossyScale() : glm::vec3(1);
        // World scale 2 under a parent of scale 4 becomes local 0.5. An axis on which the parent's
        // scale is 0 takes the world value, which avoids dividing by zero.
        _transform.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                  ps.z != 0 ? scale.z / ps.z : scale.z});
    }
    RefreshComponents();
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (const auto& c : _children)
        if (!c->_tornDown && c->_name == name) return c.get();
    return nullptr;
}

// Empty steps are skipped, so "/a//b" finds what "a/b" does. Among children of equal name only the
// first is followed, even if the rest of the path exists only under a later one.
SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* cur = this;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        cur = cur->FindChild(part);
        if (!cur) return nullptr;
    }
    return const_cast<SceneObject*>(cur);
}

std::vector<SceneObject*> SceneObject::Descendants(bool includeInactive, bool includeSelf) {
    std::vector<SceneObject*> out;
    std::function<void(SceneObject*, bool)> walk = [&](SceneObject* o, bool self) {
        if (!includeInactive && !o->_activeSelf) return;
        if (self) out.push_back(o);
        for (auto* c : o->Children()) walk(c, true);
    };
    // The walk checks flags from this object down, so an inactive ancestor has to be ruled out
    // here.
    if (!includeInactive && !ActiveInHierarchy()) return out;
    walk(this, includeSelf);
    return out;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::OnDestroyed(std::function<void()> hook) {
    // The flag is set early in Teardown, so a hook added while that runs is called now instead of
    // being lost.
    if (_tornDown) {
        hook();
        return;
    }
    _destroyHooks.push_back(std::move(hook));
}

void SceneObject::Reap() {
    if (!_reapDue) return;
    _reapDue = false;
    std::erase_if(_components, [](const auto& c) { return c->_destroyed; });
    // A destroyed child takes its whole subtree with it; the loop below enters only the survivors.
    std::erase_if(_children, [](const auto& c) { return c->_tornDown; });
    for (auto& c : _children) c->Reap();
}

void SceneObject::MarkReapDue() {
    // Marks stop at the first object marked already: its ancestors are marked too.
    for (SceneObject* o = this; o && !o->_reapDue; o = o->_parent) o->_reapDue = true;
    _scene->_reapDue = true;
}

void SceneObject::Teardown() {
    if (_tornDown) return;
    // What holds this object frees it at the next reap.
    if (_parent)
        _parent->MarkReapDue();
    else
        _scene->_reapDue = true;
    // Disable everything below first, then destroy, children before their parent's components.
    const bool wasActive = ActiveInHierarchy();
    // wasActive has to be read before this, since the flag makes ActiveInHierarchy false for the
    // whole subtree. RefreshComponents then acts on that, and must run before the children's
    // Teardown because Children skips those torn down.
    _tornDown = true;
    if (wasActive) RefreshComponents();
    for (auto& child : _children) child->Teardown();
    for (auto& c : _components) c->Teardown();
    // Moved out so that the list being walked cannot change while hooks run.
    auto hooks = std::move(_destroyHooks);
    _destroyHooks.clear();
    for (auto& h : hooks) h();
    Invalidate();
}

}  // namespace engine
