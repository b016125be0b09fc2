/*
 * Holds references to the start screen's view and the two buttons, all given at construction, for
 * other code to show and listen to; it has no behaviour of its own.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::record {

// The record scene's start screen and the home button.
class RecordSceneView : public engine::Component {
public:
    RecordSceneView(engine::SceneObject& owner, ui::UIView& startView_, ui::UIButton& startButton_,
                    ui::UIButton& homeButton_)
        : Component(owner), startView(startView_), startButton(startButton_), homeButton(homeButton_) {}

    engine::Ref<ui::UIView> startView;
    engine::Ref<ui::UIButton> startButton;
    engine::Ref<ui::UIButton> homeButton;
};

}  // namespace vexo::scene::record
