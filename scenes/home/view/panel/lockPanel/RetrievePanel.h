#pragma once

#include <string>

#include "engine/Object.h"
#include "l10n/LocalizationParamsManager.h"
#include "shell/core/PanelBase.h"
#include "ui/Text.h"
#include "ui/UIButton.h"

namespace vexo::scene::home::view::panel::lockPanel {

// Shows the lock password (after it was set, changed, or asked for again), and the way on to
// the settings.
class RetrievePanel : public core::PanelBase {
public:
    RetrievePanel(engine::SceneObject& owner, ui::Text& contentText_, ui::UIButton& settingButton_)
        : PanelBase(owner), contentText(contentText_), settingButton(settingButton_) {}

    // Through the text's "Password" parameter when it has one, else as a plain sentence.
    void SetPasswordText(const std::string& password);
    void Start() override;

    engine::Ref<ui::Text> contentText;
    engine::Ref<ui::UIButton> settingButton;

private:
    engine::Ref<l10n::LocalizationParamsManager> _localManager;
};

}  // namespace vexo::scene::home::view::panel::lockPanel
