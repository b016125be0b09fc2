/*
 * Gives a view its category and name, with the scene object's name as fallback, and passes the
 * start-hidden flag to the base class.
 */
#include "ui/UIView.h"

#include "engine/SceneObject.h"

namespace ui {

UIView::UIView(engine::SceneObject& owner, std::string category, std::string name)
    : AnimatedView(owner), _viewCategory(std::move(category)), _viewName(std::move(name)) {}

const std::string& UIView::ViewName() const {
    return _viewName.empty() ? GameObject().Name() : _viewName;
}

void UIView::SetStartHidden(bool hidden) {
    _startHidden = hidden;
    SetInitialVisibility(hidden);
}

}  // namespace ui
