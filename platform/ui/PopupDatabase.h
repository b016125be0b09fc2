#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class SceneObject;
}

namespace ui {

class UIPopup;

// The popup templates of one engine, by name, and the root object popups live under.
class PopupDatabase {
public:
    // Fills a fresh popup root (inactive, already carrying its UIPopup) with its content and
    // settings.
    using Build = std::function<void(engine::SceneObject& root, UIPopup& popup)>;
    static constexpr const char* RootName = "Popups";
    static constexpr int RootSortingOrder = 100;

    static PopupDatabase& Instance();

    void RegisterTemplate(const std::string& name, Build build);
    bool HasTemplate(const std::string& name) const { return _templates.contains(name); }
    std::vector<std::string> TemplateNames() const;
    // The template's build, or nullptr.
    const Build* Find(const std::string& name) const;

    // The root named "Popups" in the scene no scene change unloads (made when first asked for).
    engine::SceneObject& PopupsRoot();
    // The root if it exists, or nullptr.
    engine::SceneObject* ExistingPopupsRoot() const { return _root.Get(); }

private:
    std::map<std::string, Build> _templates;
    engine::Ref<engine::SceneObject> _root;
};

}  // namespace ui
