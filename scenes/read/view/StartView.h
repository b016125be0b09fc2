/*
 * Bundles the start view with its three narration buttons and has no behaviour of its own;
 * showing, hiding and reacting to clicks are up to the code that holds it.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::read::view {

// The choice of narration: Chinese, English or the child's own voice.
class StartView : public engine::Component {
public:
    // Taking the parts by reference means that a view cannot be built with one left out.
    StartView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& chineseButton_,
              ui::UIButton& englishButton_, ui::UIButton& customButton_)
        : Component(owner),
          uiView(uiView_),
          chineseButton(chineseButton_),
          englishButton(englishButton_),
          customButton(customButton_) {}

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> chineseButton;
    engine::Ref<ui::UIButton> englishButton;
    // Own voice.
    engine::Ref<ui::UIButton> customButton;
};

}  // namespace vexo::scene::read::view
