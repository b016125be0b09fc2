#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::cloud {

// The cloud scene's frame and its home button.
class CloudSceneView : public engine::Component {
public:
    CloudSceneView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& homeButton_)
        : Component(owner), uiView(uiView_), homeButton(homeButton_) {}

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> homeButton;
};

}  // namespace vexo::scene::cloud
