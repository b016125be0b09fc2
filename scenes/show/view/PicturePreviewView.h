#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Image.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {

// The preview of a picture just taken, with its three answers: no (back to the step that took
// it), yes (into the gallery) and card (a greeting card of it).
class PicturePreviewView : public engine::Component {
public:
    PicturePreviewView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& noButton_,
                       ui::UIButton& yesButton_, ui::UIButton& cardButton_, ui::Image& pictureImage_)
        : Component(owner),
          uiView(uiView_),
          noButton(noButton_),
          yesButton(yesButton_),
          cardButton(cardButton_),
          pictureImage(pictureImage_) {}

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> noButton;
    engine::Ref<ui::UIButton> yesButton;
    engine::Ref<ui::UIButton> cardButton;
    engine::Ref<ui::Image> pictureImage;
};

}  // namespace vexo::scene::show::view
