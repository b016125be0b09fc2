#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/Text.h"
#include "ui/UIButton.h"

namespace vexo::scene::start {

// The start scene's view: the version label and the button that leads home.
class StartSceneView : public engine::Component {
public:
    StartSceneView(engine::SceneObject& owner, ui::Text& versionLabel_, ui::UIButton& startButton_)
        : Component(owner), versionLabel(versionLabel_), startButton(startButton_) {}

    engine::Ref<ui::Text> versionLabel;
    engine::Ref<ui::UIButton> startButton;
};

}  // namespace vexo::scene::start
