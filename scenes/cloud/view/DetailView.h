#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::cloud::view {

// The landing view: what the scene is for, and the button that opens the upload form.
class DetailView : public engine::Component {
public:
    DetailView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& editButton_)
        : Component(owner), uiView(uiView_), editButton(editButton_) {}

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> editButton;
};

}  // namespace vexo::scene::cloud::view
