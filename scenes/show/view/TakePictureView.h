#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {

// The take-picture step: its view, with a yes button (take the picture) and a no button (back
// to tracking).
class TakePictureView : public engine::Component {
public:
    TakePictureView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& noButton_,
                    ui::UIButton& yesButton_, engine::Camera* mainCamera_ = nullptr)
        : Component(owner),
          uiView(uiView_),
          noButton(noButton_),
          yesButton(yesButton_),
          mainCamera(mainCamera_) {}

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> noButton;
    engine::Ref<ui::UIButton> yesButton;
    // The scene's camera; the step does not read it.
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace vexo::scene::show::view
