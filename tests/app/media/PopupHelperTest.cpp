/*
 * Shows the app's named popups through the helper inside a running app harness and checks their
 * messages, their buttons and the moment they disappear. Tests let time pass with wait and frames
 * commands and tap buttons by their path under Popups. A popup handle turns false once its popup
 * is destroyed, which is how the tests tell a popup that is gone from one that is merely hiding.
 * The waits between taps give a show or hide time to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "media/common/Countdown.h"
#include "media/common/UploadPopup.h"
#include "media/helper/PopupHelper.h"
#include "support/AppHarness.h"
#include "ui/PopupStack.h"
#include "ui/Text.h"

using testing_support::AppHarness;
using vexo::common::UploadPopup;
using vexo::helper::PopupHelper;

namespace {
// Reads the translation key of the first label, not the text on screen. The popup must have a
// label with a Localize component, since neither is checked here.
std::string MessageTerm(const PopupHelper::Popup& p) {
    return p->Labels().front()->GetComponent<l10n::Localize>()->Term();
}
std::string LabelText(const PopupHelper::Popup& p, std::size_t i) {
    return p->Labels().at(i)->GetComponent<ui::Text>()->GetText();
}
}  // namespace

TEST(PopupHelper, EveryNamedPopupShowsFreshAndIsDestroyedOnceHidden) {
    AppHarness app;
    for (const char* name : {PopupHelper::Toast, PopupHelper::Transition, PopupHelper::Upload,
                             PopupHelper::Countdown, PopupHelper::ArHint, PopupHelper::Permission,
                             PopupHelper::DialogRecordOne, PopupHelper::DialogRecordTwo,
                             PopupHelper::DialogCloudOne, PopupHelper::DialogCloudTwo, PopupHelper::Quit}) {
        auto popup = ui::UIPopup::GetPopup(name);
        ASSERT_TRUE(popup) << name;
        // Fetched while the first one is still alive, so a shared instance would be noticed.
        auto again = ui::UIPopup::GetPopup(name);
        EXPECT_NE(popup.Get(), again.Get()) << "each call makes a new instance";
        popup->Show(true);
        popup->Hide(true);
        again->Hide(true);
        // Being destroyed is something the running frames bring about, so the handle is tested
        // only after two of them.
        app.Run("frames 2");
        EXPECT_FALSE(popup) << name;
    }
}

TEST(PopupHelper, ToastHidesItselfOnlyWithAPositiveDelay) {
    AppHarness app;
    auto stays = PopupHelper::ShowToastPopup(0);
    auto hides = PopupHelper::ShowToastPopup(2);
    app.Run("wait 0.3");  // shown
    // This is 2.2 s after the call and the toast is still up, because its 2 s count from the end
    // of the show. At 2.4 s it is hiding. The two checks thus only hold while the show takes
    // between about 0.2 and 0.4 s.
    app.Run("wait 1.9");
    EXPECT_EQ(hides->Visibility(), ui::VisibilityState::Visible);
    app.Run("wait 0.2");
    EXPECT_NE(hides->Visibility(), ui::VisibilityState::Visible)
        << "starts hiding 2 s after its show finished";
    app.Run("wait 1");
    EXPECT_FALSE(hides);
    EXPECT_TRUE(stays);
    EXPECT_EQ(stays->Visibility(), ui::VisibilityState::Visible);
}

TEST(PopupHelper, DialogMessagesAndButtons) {
    AppHarness app;
    int submits = 0, cancels = 0;
    auto one = PopupHelper::ShowRecordDialogOnePopup("", [&] { ++submits; });
    EXPECT_EQ(MessageTerm(one), "") << "an empty message keeps the template's text";
    auto arHint = PopupHelper::ShowArHintPopup(nullptr);
    EXPECT_EQ(MessageTerm(arHint), "popup/arhint/message");
    auto two = PopupHelper::ShowCloudDialogTwoPopup(
        "", [&] { ++submits; }, [&] { ++cancels; });
    EXPECT_EQ(MessageTerm(two), "") << "a two-button dialog always sets the term";
    auto withText =
        PopupHelper::ShowRecordDialogTwoPopup("popup/message/ask-exit", nullptr, [&] { ++cancels; });
    EXPECT_EQ(MessageTerm(withText), "popup/message/ask-exit");
    app.Run("wait 0.5");
    // The taps go in the reverse order of showing, so each one meets the popup on top. The
    // counters are shared between dialogs: after the first two taps only the cloud dialog's cancel
    // may have counted.
    app.Run("tap Popups/DialogRecordTwo/Buttons/Yes");  // a null submit: only the hide
    app.Run("wait 0.5");
    app.Run("tap Popups/DialogCloudTwo/Buttons/No");
    app.Run("wait 0.5");
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(withText);
    EXPECT_FALSE(two);
    app.Run("tap Popups/ArHint/Buttons/Ok");
    app.Run("wait 0.5");
    app.Run("tap Popups/DialogRecordOne/Buttons/Ok");
    app.Run("wait 0.5");
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(one);
}

TEST(PopupHelper, QuitPopupStaysOnItsFirstButtonAndHidesBeforeCancelRuns) {
    AppHarness app;
    int submits = 0;
    // Starts as Visible so that a cancel callback which never runs fails the check for Hiding
    // below.
    ui::VisibilityState atCancel = ui::VisibilityState::Visible;
    // Declared before it is assigned because the cancel callback captures it by reference and
    // reads it only when it runs, by which time it holds the popup.
    PopupHelper::Popup quit;
    quit = PopupHelper::ShowQuitPopup([&] { ++submits; }, [&] { atCancel = quit->Visibility(); });
    app.Run("wait 0.5");
    app.Run("tap Popups/Quit/Buttons/Yes");
    app.Run("wait 0.5");
    // The submit has run but the popup stays, so the No button can still be tapped on the same
    // instance.
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(quit->Visibility(), ui::VisibilityState::Visible);
    app.Run("tap Popups/Quit/Buttons/No");
    app.Run("frames 1");  // the click action follows the release by a frame
    EXPECT_EQ(atCancel, ui::VisibilityState::Hiding);
    app.Run("wait 0.5");
    EXPECT_FALSE(quit);
}

TEST(PopupHelper, CountdownHidesItselfAndThenRunsItsCallback) {
    AppHarness app;
    bool done = false, offTheStack = false;
    PopupHelper::Popup popup;
    popup = PopupHelper::ShowCountdownPopup([&] {
        done = true;
        const auto onScreen = ui::PopupStack::Instance().TopDown();
        offTheStack = std::find(onScreen.begin(), onScreen.end(), popup.Get()) == onScreen.end();
    });
    // The 3-2-1 runs on its digits: 3 first.
    auto* digits = popup->GameObject().FindChild("Digits");
    ASSERT_NE(digits, nullptr);
    ASSERT_NE(digits->GetComponent<vexo::scene::record::component::Countdown>(), nullptr);
    // Half a second in, the 3 is enlarged while the 2 still has scale 0 and so is not visible yet.
    app.Run("wait 0.5");
    EXPECT_GT(digits->FindChild("Num3")->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(digits->FindChild("Num2")->GetTransform().LocalScale().x, 0);
    // Now 3.1 s have passed and the popup is still up; with the next wait it is 3.6 s, and the
    // hide and the callback both lie in between.
    app.Run("wait 2.6");
    EXPECT_FALSE(done);
    EXPECT_EQ(popup->Visibility(), ui::VisibilityState::Visible);
    app.Run("wait 0.5");
    EXPECT_TRUE(done);
    EXPECT_TRUE(offTheStack) << "it has left the popup stack when its hide has finished";
    EXPECT_FALSE(popup);
}

TEST(UploadPopup, StaticsActOnTheLastUploadPopupAndDoNothingOnceItIsGone) {
    AppHarness app;
    UploadPopup::UpdateProgress(5);  // none yet: nothing happens
    EXPECT_EQ(UploadPopup::GetInstanceGameObject(), nullptr);
    auto first = PopupHelper::ShowUploadPopup(nullptr, nullptr, nullptr, nullptr);
    PopupHelper::Popup second;
    second = PopupHelper::ShowUploadPopup(
        [] {
            UploadPopup::SetTitleToUpload();
            UploadPopup::SetMessageToProgress();
            UploadPopup::UpdateProgress(0);
        },
        nullptr, nullptr, nullptr);
    // Both popups are alive, and the statics follow the one shown last.
    EXPECT_EQ(UploadPopup::GetInstanceGameObject(), &second->GameObject());
    // Count and percentage share the second label, so setting the progress afterwards must keep
    // the "2/5" in place.
    UploadPopup::UpdateCount(2, 5);
    UploadPopup::UpdateProgress(40);
    EXPECT_NE(LabelText(second, 1).find("40%"), std::string::npos) << LabelText(second, 1);
    EXPECT_NE(LabelText(second, 1).find("2/5"), std::string::npos);
    EXPECT_EQ(LabelText(first, 1).find("40%"), std::string::npos);
    UploadPopup::SetTitleToSuccess();
    UploadPopup::SetMessageToContinue();
    UploadPopup::SetHideOnClickAnywhere();
    EXPECT_TRUE(second->HideOnClickAnywhere());
    app.Run("wait 0.5");
    // Two popups carry the name Upload; the index counts from zero and picks the second.
    app.Run("tap Popups/Upload[1]/Overlay");
    app.Run("wait 0.5");
    EXPECT_FALSE(second);
    // The statics do not fall back to the first popup, although it is still there, and the calls
    // below leave it unchanged.
    EXPECT_EQ(UploadPopup::GetInstanceGameObject(), nullptr);
    // With the last one gone, the statics are harmless.
    UploadPopup::UpdateProgress(10);
    UploadPopup::SetTitleToFailure();
    UploadPopup::SetHideOnClickAnywhere();
    EXPECT_FALSE(first->HideOnClickAnywhere());
}
