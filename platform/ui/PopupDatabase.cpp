/*
 * Stores popup builds by name and creates the popup root on demand. The root is held by a
 * reference that can become empty, in which case PopupsRoot makes a new one.
 */
#include "ui/PopupDatabase.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/Canvas.h"

namespace ui {

PopupDatabase& PopupDatabase::Instance() {
    return engine::Engine::Current().Static<PopupDatabase>();
}

void PopupDatabase::RegisterTemplate(const std::string& name, Build build) {
    _templates[name] = std::move(build);
}

std::vector<std::string> PopupDatabase::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : _templates) names.push_back(name);
    return names;
}

// The pointer leads into the map: adding other names leaves it valid, and registering this name
// again changes the build behind it.
const PopupDatabase::Build* PopupDatabase::Find(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : &it->second;
}

engine::SceneObject& PopupDatabase::PopupsRoot() {
    if (auto* root = _root.Get()) return *root;
    engine::Engine& e = engine::Engine::Current();
    engine::SceneObject& root = e.CreateObject(RootName);
    e.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>(RootSortingOrder).FitToScreen();
    _root = root;
    return root;
}

}  // namespace ui
