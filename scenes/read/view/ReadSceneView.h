#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::read {

// The read scene's own view, hidden while the book is being read, and the home button.
class ReadSceneView : public engine::Component {
public:
    ReadSceneView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& homeButton_)
        : Component(owner), uiView(uiView_), homeButton(homeButton_) {}

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> homeButton;
};

}  // namespace vexo::scene::read
