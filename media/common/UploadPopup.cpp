/*
 * Changes the popup's texts and numbers for code that has no reference to it. Awake looks up the
 * localisation components beside the two texts and records the popup in a slot kept by the engine.
 * The static functions fetch it from that slot, so before the first Awake they do nothing. Texts
 * change by switching the term, numbers by setting parameters on the message's object.
 */
#include "media/common/UploadPopup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationParamsManager.h"
#include "l10n/Localize.h"
#include "ui/Text.h"
#include "ui/UIPopup.h"

namespace vexo::common {
namespace {
// The last upload popup created, held weakly.
struct LastUploadPopup {
    engine::Ref<UploadPopup> instance;
};
}  // namespace

UploadPopup::UploadPopup(engine::SceneObject& owner, ui::UIPopup& popupView_, ui::Text& titleText_,
                         ui::Text& messageText_)
    : Component(owner), popupView(popupView_), titleText(titleText_), messageText(messageText_) {}

void UploadPopup::Awake() {
    // Each of these lookups may find nothing, for example on a label built with an empty term, so
    // the setters test the result before using it.
    _titleLocalize = titleText->GameObject().GetComponent<l10n::Localize>();
    _messageLocalize = messageText->GameObject().GetComponent<l10n::Localize>();
    _paramsManager = messageText->GameObject().GetComponent<l10n::LocalizationParamsManager>();
    // A newer popup takes the slot from an older one that still lives; when the newer one goes,
    // the slot does not fall back to the older.
    engine::Engine::Current().Static<LastUploadPopup>().instance = this;
}

UploadPopup* UploadPopup::Instance() {
    return engine::Engine::Current().Static<LastUploadPopup>().instance.Get();
}

engine::SceneObject* UploadPopup::GetInstanceGameObject() {
    auto* p = Instance();
    return p ? &p->GameObject() : nullptr;
}

void UploadPopup::SetHideOnClickAnywhere() {
    if (auto* p = Instance(); p && p->popupView) p->popupView->SetHideOnClickAnywhere(true);
}

// The number is passed on as given, without limiting it to a range.
void UploadPopup::UpdateProgress(int progress) {
    if (auto* p = Instance(); p && p->_paramsManager)
        p->_paramsManager->SetParameterValue("Progress", std::to_string(progress));
}

void UploadPopup::UpdateCount(int count, int total) {
    auto* p = Instance();
    if (!p || !p->_paramsManager) return;
    p->_paramsManager->SetParameterValue("Count", std::to_string(count));
    p->_paramsManager->SetParameterValue("Total", std::to_string(total));
}

void UploadPopup::SetTitle(const char* term) {
    // Without a Localize the title keeps the text it has.
    if (_titleLocalize) _titleLocalize->SetTerm(term);
}

void UploadPopup::SetMessage(const char* term) {
    if (_messageLocalize) _messageLocalize->SetTerm(term);
}

void UploadPopup::SetTitleToUpload() {
    if (auto* p = Instance()) p->SetTitle("popup/upload/text/upload");
}
void UploadPopup::SetTitleToFailure() {
    if (auto* p = Instance()) p->SetTitle("popup/upload/text/failure");
}
void UploadPopup::SetTitleToSuccess() {
    if (auto* p = Instance()) p->SetTitle("popup/upload/text/success");
}
void UploadPopup::SetMessageToProgress() {
    if (auto* p = Instance()) p->SetMessage("popup/upload/text/progress");
}
void UploadPopup::SetMessageToContinue() {
    if (auto* p = Instance()) p->SetMessage("popup/upload/text/continue");
}

}  // namespace vexo::common
