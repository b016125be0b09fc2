#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: a name and its root objects.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    SceneObject& CreateRoot(std::string name);
    std::vector<SceneObject*> RootObjects() const;
    SceneObject* FindRoot(const std::string& name) const;
    bool IsLoaded() const { return _loaded; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;

    void AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& root);
    int RootIndex(const SceneObject& root) const;
    // Frees what was destroyed since the last reap; false when nothing was.
    bool Reap();

    std::string _name;
    bool _loaded = true;
    // An object of this scene was destroyed, or a component on one, since the last reap.
    bool _reapDue = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
