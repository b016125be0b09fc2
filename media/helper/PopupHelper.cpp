/*
 * Builds each popup in the same order: get an instance by name, set its text, actions or options,
 * then show it. Actions go on before Show, since one attached later could miss a moment raised
 * while Show runs. When no instance comes back, the empty reference is returned at once and none
 * of the caller's actions will run. Most public methods only pick a template name and forward to a
 * shared builder; the toast and quit popups set their own hiding options.
 */
#include "media/helper/PopupHelper.h"

#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "rx-engine/AddTo.h"

namespace vexo::helper {
namespace {

// Runs a copy of the action whenever the moment fires, until the popup's game object is destroyed
// and AddTo ends the subscription. An empty action is skipped, which lets callers pass nullptr for
// moments they do not need.
void Tie(ui::UIPopup& popup, const rx::Observable<rx::Unit>& moment, const PopupHelper::Action& action) {
    if (!action) return;
    rx::AddTo(moment.Subscribe([action](rx::Unit) { action(); }), popup.GameObject());
}

}  // namespace

// Sets a localisation term, not finished text, and on the first label only. A popup without
// labels, or whose first label is empty or has no Localize component, is left as it is without an
// error.
void PopupHelper::SetMessageTerm(ui::UIPopup& popup, const std::string& term) {
    const auto& labels = popup.Labels();
    if (labels.empty() || !labels.front()) return;
    if (auto* localize = labels.front()->GetComponent<l10n::Localize>()) localize->SetTerm(term);
}

PopupHelper::Popup PopupHelper::ShowWithoutButtons(const char* name, Action showStart, Action showFinish,
                                                   Action hideStart, Action hideFinish) {
    Popup popup = ui::UIPopup::GetPopup(name);
    if (!popup) return popup;
    Tie(*popup, popup->OnShowStart(), showStart);
    Tie(*popup, popup->OnShowFinished(), showFinish);
    Tie(*popup, popup->OnHideStart(), hideStart);
    Tie(*popup, popup->OnHideFinished(), hideFinish);
    popup->Show(false);
    return popup;
}

PopupHelper::Popup PopupHelper::ShowToastPopup(float autoHideDelay) {
    Popup popup = ui::UIPopup::GetPopup(Toast);
    if (!popup) return popup;
    popup->SetAutoHideAfterShowDelay(autoHideDelay);
    // A delay of 2.5 makes the toast hide by itself; 0 or a negative value turns auto-hide off, so
    // it stays until something else hides it.
    popup->SetAutoHideAfterShow(autoHideDelay > 0);
    popup->Show(false);
    return popup;
}

PopupHelper::Popup PopupHelper::ShowTransitionPopup(Action showStart, Action showFinish, Action hideStart,
                                                    Action hideFinish) {
    return ShowWithoutButtons(Transition, std::move(showStart), std::move(showFinish), std::move(hideStart),
                              std::move(hideFinish));
}

PopupHelper::Popup PopupHelper::ShowUploadPopup(Action showStart, Action showFinish, Action hideStart,
                                                Action hideFinish) {
    return ShowWithoutButtons(Upload, std::move(showStart), std::move(showFinish), std::move(hideStart),
                              std::move(hideFinish));
}

PopupHelper::Popup PopupHelper::ShowCountdownPopup(Action callback) {
    // Tied to the end of hiding, so the callback runs when the countdown is over and gone, not
    // when it appears.
    return ShowWithoutButtons(Countdown, nullptr, nullptr, nullptr, std::move(callback));
}

PopupHelper::Popup PopupHelper::ShowOneButton(const char* name, const std::string& message, Action submit) {
    Popup popup = ui::UIPopup::GetPopup(name);
    if (!popup) return popup;
    // An empty message keeps the template's own text, which the hint and permission popups rely
    // on.
    if (!message.empty()) SetMessageTerm(*popup, message);
    popup->SetButtonsCallbacks({std::move(submit)});
    popup->Show(false);
    return popup;
}

PopupHelper::Popup PopupHelper::ShowTwoButtons(const char* name, const std::string& message, Action submit,
                                               Action cancel) {
    Popup popup = ui::UIPopup::GetPopup(name);
    if (!popup) return popup;
    SetMessageTerm(*popup, message);
    // Callbacks go by position: submit belongs to the first button, cancel to the second.
    popup->SetButtonsCallbacks({std::move(submit), std::move(cancel)});
    popup->Show(false);
    return popup;
}

PopupHelper::Popup PopupHelper::ShowArHintPopup(Action callback) {
    return ShowOneButton(ArHint, "", std::move(callback));
}

PopupHelper::Popup PopupHelper::ShowPermissionPopup(Action callback) {
    return ShowOneButton(Permission, "", std::move(callback));
}

PopupHelper::Popup PopupHelper::ShowRecordDialogOnePopup(const std::string& message, Action submit) {
    return ShowOneButton(DialogRecordOne, message, std::move(submit));
}

PopupHelper::Popup PopupHelper::ShowRecordDialogTwoPopup(const std::string& message, Action submit,
                                                         Action cancel) {
    return ShowTwoButtons(DialogRecordTwo, message, std::move(submit), std::move(cancel));
}

PopupHelper::Popup PopupHelper::ShowCloudDialogOnePopup(const std::string& message, Action submit) {
    return ShowOneButton(DialogCloudOne, message, std::move(submit));
}

PopupHelper::Popup PopupHelper::ShowCloudDialogTwoPopup(const std::string& message, Action submit,
                                                        Action cancel) {
    return ShowTwoButtons(DialogCloudTwo, message, std::move(submit), std::move(cancel));
}

PopupHelper::Popup PopupHelper::ShowQuitPopup(Action submit, Action cancel) {
    Popup popup = ui::UIPopup::GetPopup(Quit);
    if (!popup) return popup;
    // A press does not close this popup by itself: after submit it stays up unless the caller's
    // action hides it, while cancel hides it explicitly below.
    popup->SetHideOnAnyButton(false);
    engine::Ref<ui::UIPopup> weak = popup;
    auto submitWrapper = [submit] {
        if (submit) submit();
    };
    // The second button hides the popup first, then runs the caller's action.
    auto cancelWrapper = [weak, cancel] {
        // The reference is resolved at the press; if the popup is gone by then, the hide is
        // skipped and cancel still runs.
        if (auto* p = weak.Get()) p->Hide(false);
        if (cancel) cancel();
    };
    popup->SetButtonsCallbacks({submitWrapper, cancelWrapper});
    popup->Show(false);
    return popup;
}

}  // namespace vexo::helper
