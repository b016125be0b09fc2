#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::Scene::Show {

// The show scene's own views: its main view, shown once the user has confirmed the tracking
// tip, and the tip view with its confirm button.
class ShowSceneView : public engine::Component {
public:
    ShowSceneView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIView& tipView_,
                  ui::UIButton& confirmButton_)
        : Component(owner), uiView(uiView_), tipView(tipView_), confirmButton(confirmButton_) {}

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIView> tipView;
    engine::Ref<ui::UIButton> confirmButton;
};

}  // namespace vexo::Scene::Show
