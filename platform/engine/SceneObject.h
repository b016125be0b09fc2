#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class Engine;

// A node of a scene: a name, a tag, a layer, an active flag, a transform, children and components.
// Parents own their children and components; roots are owned by their scene.
class SceneObject : public Object {
public:
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Untagged" until set; the scene's main camera is the one on an object tagged "MainCamera".
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    // 0 to 31 (see LayerTable); setting another number throws std::invalid_argument.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    SceneObject* Parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays
    // the world pose is kept; otherwise the local pose is.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // The direct child of this name, or nullptr.
    SceneObject* FindChild(const std::string& name) const;
    // A path of child names separated by '/', each step a direct child.
    SceneObject* Find(const std::string& path) const;
    // Depth-first descendants in child order.
    std::vector<SceneObject*> Descendants(bool includeInactive = true, bool includeSelf = false);
    bool IsDescendantOf(const SceneObject& ancestor) const;

    SceneObject& CreateChild(std::string name);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::unique_ptr<T>(new T(*this, std::forward<Args>(args)...));
        T& ref = *c;
        Attach(std::move(c), Component::HooksOf<T>());
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object's component or, failing that, the nearest ancestor's.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        for (auto* o : Descendants(includeInactive, true))
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto* o : Descendants(includeInactive, true))
            for (auto* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    std::vector<Component*> Components() const;

    // Runs `hook` once when this object is destroyed (subscriptions tied to it end there).
    // On an object already destroyed it runs at once.
    void OnDestroyed(std::function<void()> hook);

    bool IsDestroyPending() const { return _destroyPending; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    void Attach(std::unique_ptr<Component> c, ComponentHooks hooks);
    void RefreshComponents();
    void Teardown();
    std::unique_ptr<SceneObject> Detach();
    void Adopt(std::unique_ptr<SceneObject> child, int index = -1);
    void SetSceneRecursively(Scene& scene);
    // Frees children and components that were destroyed (end of frame only), below the objects
    // marked since the last reap.
    void Reap();
    // Marks this object and its ancestors (and the scene) as holding something to reap.
    void MarkReapDue();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _tornDown = false;
    // Something destroyed lies in this object's components or below it.
    bool _reapDue = false;
    Scene* _scene;
    SceneObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::function<void()>> _destroyHooks;
};

}  // namespace engine
