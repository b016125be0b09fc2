#include "scenes/home/view/panel/lockPanel/RetrievePanel.h"

#include "engine/SceneObject.h"

namespace vexo::scene::home::view::panel::lockPanel {

void RetrievePanel::Start() {
    _localManager = contentText->GameObject().GetComponent<l10n::LocalizationParamsManager>();
}

void RetrievePanel::SetPasswordText(const std::string& password) {
    // Before the panel has started the parameters component is looked up here.
    if (!_localManager)
        _localManager = contentText->GameObject().GetComponent<l10n::LocalizationParamsManager>();
    if (auto* params = _localManager.Get()) {
        params->SetParameterValue("Password", password);
        return;
    }
    contentText->SetText("您的密码为" + password + "，请妥善保存您的密码！");
}

}  // namespace vexo::scene::home::view::panel::lockPanel
