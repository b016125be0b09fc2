#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace ui {
class UIPopup;
class Text;
}  // namespace ui
namespace l10n {
class Localize;
class LocalizationParamsManager;
}  // namespace l10n

namespace vexo::common {

// The upload popup's own component: sets its title, message and progress numbers for callers
// that hold no reference to it. The statics act on the last one created while it lives, and do
// nothing once it is gone.
class UploadPopup : public engine::Component {
public:
    UploadPopup(engine::SceneObject& owner, ui::UIPopup& popupView, ui::Text& titleText,
                ui::Text& messageText);

    static engine::SceneObject* GetInstanceGameObject();
    static void SetHideOnClickAnywhere();
    static void UpdateProgress(int progress);
    static void UpdateCount(int count, int total);
    static void SetTitleToUpload();
    static void SetTitleToFailure();
    static void SetTitleToSuccess();
    static void SetMessageToProgress();
    static void SetMessageToContinue();

    void Awake() override;

private:
    static UploadPopup* Instance();
    void SetTitle(const char* term);
    void SetMessage(const char* term);

    engine::Ref<ui::UIPopup> popupView;
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Text> messageText;
    engine::Ref<l10n::Localize> _titleLocalize;
    engine::Ref<l10n::Localize> _messageLocalize;
    engine::Ref<l10n::LocalizationParamsManager> _paramsManager;
};

}  // namespace vexo::common
