#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

// A model template: instantiating it builds a fresh copy of its objects and components under a
// parent (or as a root of the active scene). Templates are data-driven builders, the stand-in
// for editor-authored prefabs.
class Prefab {
public:
    using Builder = std::function<void(SceneObject& root)>;
    Prefab() = default;
    Prefab(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& Name() const { return _name; }
    bool IsValid() const { return static_cast<bool>(_builder); }
    // The root is named after the template.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    std::string _name;
    Builder _builder;
};

// The templates the app ships, by name (per engine).
class PrefabRegistry {
public:
    void Register(Prefab prefab) { _prefabs[prefab.Name()] = std::move(prefab); }
    const Prefab* Find(const std::string& name) const {
        auto it = _prefabs.find(name);
        return it == _prefabs.end() ? nullptr : &it->second;
    }
    static PrefabRegistry& Current();

private:
    std::map<std::string, Prefab> _prefabs;
};

}  // namespace engine
