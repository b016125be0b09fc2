/*
 * Opens the lock sub-panel that the caller picks. The four password panels go through OpenCleared,
 * while the retrieve and setting panels are shown with the content they already hold. No method
 * here decides which state comes next or hides the previous panel itself.
 */
#include "scenes/home/view/panel/lockPanel/LockPanel.h"

#include "scenes/home/view/panel/lockPanel/FirstPanel.h"
#include "scenes/home/view/panel/lockPanel/ForgetPanel.h"
#include "scenes/home/view/panel/lockPanel/InputPanel.h"
#include "scenes/home/view/panel/lockPanel/ModifyPanel.h"
#include "scenes/home/view/panel/lockPanel/RetrievePanel.h"
#include "scenes/home/view/panel/lockPanel/SettingPanel.h"

namespace vexo::scene::home::view::panel::lockPanel {
namespace {

// Clears before showing, so that no earlier entry or message is there when the panel appears.
// ChangeMessageState is virtual, so the message is reset in the container of the panel passed in.
void OpenCleared(core::PanelBase& panel) {
    panel.Clear();
    panel.ChangeMessageState("None");
    panel.Show();
}

}  // namespace

LockPanel::LockPanel(engine::SceneObject& owner, FirstPanel& firstPanel_, InputPanel& inputPanel_,
                     ModifyPanel& modifyPanel_, ForgetPanel& forgetPanel_, RetrievePanel& retrievePanel_,
                     SettingPanel& settingPanel_)
    : PanelBase(owner),
      firstPanel(firstPanel_),
      inputPanel(inputPanel_),
      modifyPanel(modifyPanel_),
      forgetPanel(forgetPanel_),
      retrievePanel(retrievePanel_),
      settingPanel(settingPanel_) {}

void LockPanel::ChangeStateToFirst() {
    OpenCleared(*firstPanel);
}

void LockPanel::ChangeStateToInput() {
    OpenCleared(*inputPanel);
}

void LockPanel::ChangeStateToModify() {
    OpenCleared(*modifyPanel);
}

void LockPanel::ChangeStateToForget() {
    OpenCleared(*forgetPanel);
}

void LockPanel::ChangeStateToRetrieve() {
    // Not cleared: the text comes from RetrievePanel::SetPasswordText, which this call does not
    // run, so the caller has to set it separately.
    retrievePanel->Show();
}

void LockPanel::ChangeStateToSetting() {
    settingPanel->Show();
}

}  // namespace vexo::scene::home::view::panel::lockPanel
