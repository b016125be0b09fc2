/*
 * Groups the controls of the lock settings for code outside to read and connect; it has no
 * behaviour of its own beyond PanelBase, so neither loading nor saving the settings happens here.
 */
#pragma once

#include "engine/Object.h"
#include "media/common/Stepper.h"
#include "shell/core/PanelBase.h"
#include "ui/Toggle.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::lockPanel {

// The lock settings: on or off, the use minutes and the lock minutes, and the save button.
class SettingPanel : public core::PanelBase {
public:
    // The on toggle precedes the off toggle, and the use minutes precede the lock minutes; both
    // pairs share a type, so a swap would compile and reverse their meaning.
    SettingPanel(engine::SceneObject& owner, ui::Toggle& onToggle_, ui::Toggle& offToggle_,
                 common::Stepper& useMinutesStepper_, common::Stepper& lockMinutesStepper_,
                 ui::UIButton& saveButton_)
        : PanelBase(owner),
          onToggle(onToggle_),
          offToggle(offToggle_),
          useMinutesStepper(useMinutesStepper_),
          lockMinutesStepper(lockMinutesStepper_),
          saveButton(saveButton_) {}

    engine::Ref<ui::Toggle> onToggle;
    engine::Ref<ui::Toggle> offToggle;
    engine::Ref<common::Stepper> useMinutesStepper;
    engine::Ref<common::Stepper> lockMinutesStepper;
    engine::Ref<ui::UIButton> saveButton;
};

}  // namespace vexo::scene::home::view::panel::lockPanel
