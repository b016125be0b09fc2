#pragma once

#include <string>

#include "ui/AnimatedView.h"

namespace ui {

// A named view of a scene (category and name), shown and hidden with its animations.
class UIView : public AnimatedView {
public:
    explicit UIView(engine::SceneObject& owner, std::string category = "General", std::string name = {});

    const std::string& ViewCategory() const { return _viewCategory; }
    void SetViewCategory(std::string category) { _viewCategory = std::move(category); }
    // The view's name (the object's name unless set).
    const std::string& ViewName() const;
    void SetViewName(std::string name) { _viewName = std::move(name); }

    bool StartHidden() const { return _startHidden; }
    // Set while the scene is assembled (before any show or hide), it hides the view at once,
    // without events.
    void SetStartHidden(bool hidden);

private:
    std::string _viewCategory;
    std::string _viewName;
    bool _startHidden = false;
};

}  // namespace ui
