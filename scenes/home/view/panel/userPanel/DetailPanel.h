/*
 * Groups the texts and buttons that present the logged-in account; it fills in no text and
 * connects no button itself, so code outside does both through the public references.
 */
#pragma once

#include "engine/Object.h"
#include "shell/core/PanelBase.h"
#include "ui/Text.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::userPanel {

// The logged-in account: its name, nickname and level, the lock button and the logout button.
class DetailPanel : public core::PanelBase {
public:
    // The three texts come as account, nickname, level and the two buttons as lock, logout; a swap
    // within either group compiles and, for the buttons, would exchange locking with logging out.
    DetailPanel(engine::SceneObject& owner, ui::Text& accountText_, ui::Text& nicknameText_,
                ui::Text& levelText_, ui::UIButton& lockButton_, ui::UIButton& logoutButton_)
        : PanelBase(owner),
          accountText(accountText_),
          nicknameText(nicknameText_),
          levelText(levelText_),
          lockButton(lockButton_),
          logoutButton(logoutButton_) {}

    engine::Ref<ui::Text> accountText;
    engine::Ref<ui::Text> nicknameText;
    engine::Ref<ui::Text> levelText;
    engine::Ref<ui::UIButton> lockButton;
    engine::Ref<ui::UIButton> logoutButton;
};

}  // namespace vexo::scene::home::view::panel::userPanel
