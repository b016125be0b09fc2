/*
 * Offers one static call for each kind of popup and keeps no state of its own: the caller passes
 * actions and gets back a reference to the instance being shown. That reference is empty when no
 * popup could be had for the name, so test it before use. Button actions run on a press, while
 * showStart, showFinish, hideStart and hideFinish follow the animations and may each be null.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/UIPopup.h"

namespace vexo::helper {

// Shows every popup of the app by name: a fresh instance of the named template, its localised
// message, and the caller's actions on its buttons or on the moments of its animations.
class PopupHelper {
public:
    using Action = std::function<void()>;
    using Popup = engine::Ref<ui::UIPopup>;

    // These strings are the keys given to UIPopup::GetPopup, so a change here needs the same
    // change in the template's name.
    static constexpr const char* Permission = "Permission";
    static constexpr const char* ArHint = "ArHint";
    static constexpr const char* Upload = "Upload";
    static constexpr const char* Toast = "Toast";
    static constexpr const char* Quit = "Quit";
    static constexpr const char* Transition = "Transition";
    static constexpr const char* Countdown = "Countdown";
    // In the dialog names, One and Two match the number of button callbacks the popup is given.
    static constexpr const char* DialogCloudOne = "DialogCloudOne";
    static constexpr const char* DialogCloudTwo = "DialogCloudTwo";
    static constexpr const char* DialogRecordOne = "DialogRecordOne";
    static constexpr const char* DialogRecordTwo = "DialogRecordTwo";

    static Popup ShowToastPopup(float autoHideDelay);
    static Popup ShowTransitionPopup(Action showStart, Action showFinish, Action hideStart,
                                     Action hideFinish);
    static Popup ShowUploadPopup(Action showStart, Action showFinish, Action hideStart, Action hideFinish);
    // The callback runs once the popup has finished hiding.
    static Popup ShowCountdownPopup(Action callback);
    static Popup ShowArHintPopup(Action callback);
    static Popup ShowPermissionPopup(Action callback);
    // In the dialog calls, message is a localisation term, not the text to display.
    static Popup ShowRecordDialogOnePopup(const std::string& message, Action submit);
    static Popup ShowRecordDialogTwoPopup(const std::string& message, Action submit, Action cancel);
    static Popup ShowCloudDialogOnePopup(const std::string& message, Action submit);
    static Popup ShowCloudDialogTwoPopup(const std::string& message, Action submit, Action cancel);
    // Submit leaves the popup open; cancel runs right after Hide has been called on it.
    static Popup ShowQuitPopup(Action submit, Action cancel);

private:
    static Popup ShowWithoutButtons(const char* name, Action showStart, Action showFinish, Action hideStart,
                                    Action hideFinish);
    static Popup ShowOneButton(const char* name, const std::string& message, Action submit);
    static Popup ShowTwoButtons(const char* name, const std::string& message, Action submit, Action cancel);
    static void SetMessageTerm(ui::UIPopup& popup, const std::string& term);
};

}  // namespace vexo::helper
