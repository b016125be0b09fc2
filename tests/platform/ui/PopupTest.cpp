#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "rx-engine/AddTo.h"
#include "support/LogCapture.h"
#include "ui/PopupDatabase.h"
#include "ui/Text.h"
#include "ui/UIPopup.h"

using namespace ui;
using ui_test::UiTestScene;

namespace {

// A "Quit" template: a panel in the middle of the screen with a label and two buttons.
void RegisterQuit() {
    PopupDatabase::Instance().RegisterTemplate("Quit", [](engine::SceneObject& root, UIPopup& popup) {
        auto& panel = UiTestScene::AddRect(root, "Panel", {440, 210, 400, 300});
        panel.AddComponent<Image>("panel");
        auto& label = UiTestScene::AddRect(panel, "Label", {0, 200, 400, 100});
        label.AddComponent<Text>("Quit?");
        auto& buttons = UiTestScene::AddRect(panel, "Buttons", {0, 0, 400, 100});
        auto& yes = UiTestScene::AddButton(buttons, "Yes", {0, 0, 200, 100});
        auto& no = UiTestScene::AddButton(buttons, "No", {200, 0, 200, 100});
        popup.SetButtons({yes, no});
        popup.SetLabels({label});
    });
}

engine::SceneObject& Find(const std::string& path) {
    auto* root = PopupDatabase::Instance().ExistingPopupsRoot();
    if (!root) throw std::runtime_error("no popups root");
    auto* o = root->Find(path);
    if (!o) throw std::runtime_error("missing " + path);
    return *o;
}

}  // namespace

TEST(UIPopup, ComesHiddenFromItsTemplateUnderAPersistentRootAndIsDestroyedOnceHidden) {
    UiTestScene s;
    RegisterQuit();
    engine::Ref<UIPopup> popup = UIPopup::GetPopup("Quit");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Visibility(), VisibilityState::Hidden);
    EXPECT_FALSE(popup->GameObject().ActiveSelf());
    EXPECT_EQ(popup->GameObject().Name(), "Quit");
    engine::SceneObject* root = popup->GameObject().Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Popups");
    EXPECT_EQ(&root->GetScene(), &s.E().Scenes().PersistentScene());
    EXPECT_EQ(popup->Labels().size(), 1u);

    // A scene change does not touch it.
    s.E().Scenes().Register("Other", [](engine::Scene&) {});
    s.E().Scenes().LoadScene("Other");
    s.t.Step();
    ASSERT_TRUE(popup);

    rx::Subject<int> feed;
    int received = 0;
    bool completed = false;
    rx::AddTo(feed.AsObservable().Subscribe([&](int) { ++received; }, {}, [&] { completed = true; }),
              popup->GameObject());
    popup->Show();
    s.t.Step(18);
    EXPECT_EQ(popup->Visibility(), VisibilityState::Visible);
    EXPECT_EQ(popup->DebugState(), "Visible");
    feed.OnNext(1);
    EXPECT_EQ(received, 1);

    int hideFinished = 0;
    popup->OnHideFinished().Subscribe([&](rx::Unit) { ++hideFinished; });
    popup->Hide();
    s.t.Step(17);
    ASSERT_TRUE(popup);
    s.t.Step();
    EXPECT_EQ(hideFinished, 1);
    EXPECT_FALSE(popup);
    EXPECT_THROW(popup->Show(), engine::GoneReferenceError);
    feed.OnNext(2);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(feed.HasObservers());
    EXPECT_FALSE(completed);
    EXPECT_EQ(root->ChildCount(), 0);

    // A fresh instance each time.
    auto again = UIPopup::GetPopup("Quit");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Visibility(), VisibilityState::Hidden);
}

TEST(UIPopup, UnknownTemplateGivesAnEmptyReferenceAndAnErrorNamingIt) {
    UiTestScene s;
    testing_support::LogCapture log;
    EXPECT_FALSE(UIPopup::GetPopup("Nope"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("Error: ", 0), 0u);
    EXPECT_NE(log.Lines()[0].find("\"Nope\""), std::string::npos);
}

TEST(UIPopup, ButtonsRunTheirCallbacksOnTheClickActionAndMayHideThePopup) {
    struct Case {
        const char* name;
        bool hideOnAnyButton;
        int callbacks;  // how many callbacks are given (the second one is always empty)
        std::string button;
        std::vector<std::string> calls;
        bool hiding;
    };
    const std::vector<Case> cases{
        {"first, hide on any", true, 2, "Yes", {"yes"}, true},
        {"empty callback, hide on any", true, 2, "No", {}, true},
        {"first, stays", false, 2, "Yes", {"yes"}, false},
        {"empty callback, stays", false, 2, "No", {}, false},
        {"no callback for it", true, 1, "No", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene s;
        RegisterQuit();
        auto popup = UIPopup::GetPopup("Quit");
        popup->SetHideOnAnyButton(c.hideOnAnyButton);
        std::vector<std::string> calls;
        std::vector<std::function<void()>> callbacks{[&] { calls.push_back("yes"); }, nullptr};
        callbacks.resize(static_cast<std::size_t>(c.callbacks));
        popup->SetButtonsCallbacks(callbacks);
        popup->Show(true);
        s.Tap(Find("Quit/Panel/Buttons/" + c.button));
        EXPECT_TRUE(calls.empty());  // the click action comes a frame after the release
        EXPECT_EQ(popup->Visibility(), VisibilityState::Visible);
        s.t.Step();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(popup->Visibility(), c.hiding ? VisibilityState::Hiding : VisibilityState::Visible);
    }
}

TEST(UIPopup, AutoHideStartsTheDelayAfterTheShowHasFinished) {
    struct Case {
        const char* name;
        bool autoHide;
        double delay;
        bool instantShow;
        int hideAfterFrames;  // frames after the show finished; -1: never
    };
    const std::vector<Case> cases{
        {"two seconds", true, 2, true, 120}, {"two seconds after an animated show", true, 2, false, 120},
        {"zero delay", true, 0, true, -1},   {"negative delay", true, -1, true, -1},
        {"off", false, 2, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene s;
        RegisterQuit();
        auto popup = UIPopup::GetPopup("Quit");
        popup->SetAutoHideAfterShow(c.autoHide);
        popup->SetAutoHideAfterShowDelay(c.delay);
        popup->Show(c.instantShow);
        if (!c.instantShow) {
            s.t.Step(18);
            ASSERT_EQ(popup->Visibility(), VisibilityState::Visible);
        }
        if (c.hideAfterFrames < 0) {
            s.t.StepSeconds(5);
            EXPECT_EQ(popup->Visibility(), VisibilityState::Visible);
            continue;
        }
        s.t.Step(c.hideAfterFrames - 1);
        EXPECT_EQ(popup->Visibility(), VisibilityState::Visible);
        s.t.Step();
        EXPECT_EQ(popup->Visibility(), VisibilityState::Hiding);
    }
}

TEST(UIPopup, HideOnClickAnywhereTakesTapsOnTheOverlayAndTheContent) {
    struct Case {
        const char* name;
        bool hideOnClickAnywhere;
        glm::vec2 point;
        bool hiding;
        int clicksBehind;
    };
    const glm::vec2 overlay{50, 50};    // away from the panel, over the scene's button
    const glm::vec2 content{640, 480};  // on the panel, off the buttons
    const std::vector<Case> cases{
        {"overlay", true, overlay, true, 0},
        {"content", true, content, true, 0},
        {"overlay, off", false, overlay, false, 1},
        {"content, off", false, content, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene s;
        RegisterQuit();
        int clicksBehind = 0;
        UiTestScene::AddButton(*s.canvas, "Behind", {0, 0, 100, 100})
            .OnButtonClick()
            .Subscribe([&](rx::Unit) { ++clicksBehind; });
        auto popup = UIPopup::GetPopup("Quit");
        popup->SetHideOnClickAnywhere(c.hideOnClickAnywhere);
        popup->Show(true);
        s.PointerTap(c.point);
        EXPECT_EQ(popup->Visibility(), c.hiding ? VisibilityState::Hiding : VisibilityState::Visible);
        EXPECT_EQ(clicksBehind, c.clicksBehind);
    }
}

TEST(UIPopup, ModalKeepsWhatIsBehindItFromBeingPressed) {
    UiTestScene s;
    RegisterQuit();
    int clicksBehind = 0;
    auto& behind = UiTestScene::AddButton(*s.canvas, "Behind", {0, 0, 100, 100});
    behind.OnButtonClick().Subscribe([&](rx::Unit) { ++clicksBehind; });
    auto popup = UIPopup::GetPopup("Quit");
    popup->SetModal(true);
    popup->SetHideOnAnyButton(true);
    popup->Show();

    // While showing, by position and directly.
    s.PointerTap({50, 50});
    EXPECT_EQ(clicksBehind, 0);
    auto& events = EventSystem::Instance();
    const auto why = events.WhyNotInteractable(behind.GameObject());
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("modal popup \"Quit\""), std::string::npos);
    EXPECT_FALSE(s.Press(behind.GameObject()));
    s.Release(behind.GameObject());
    EXPECT_EQ(clicksBehind, 0);

    // Its own buttons work, and so does a popup shown on top of it.
    s.t.Step(18);
    EXPECT_FALSE(events.WhyNotInteractable(Find("Quit/Panel/Buttons/No")));
    PopupDatabase::Instance().RegisterTemplate("Toast", [](engine::SceneObject& root, UIPopup&) {
        UiTestScene::AddButton(root, "Ok", {0, 600, 100, 100});
    });
    auto toast = UIPopup::GetPopup("Toast");
    toast->Show(true);
    EXPECT_FALSE(events.WhyNotInteractable(Find("Toast/Ok")));
    toast->Hide(true);

    // While it hides it still blocks; once gone, the button behind is free again.
    s.Tap(Find("Quit/Panel/Buttons/No"));
    s.t.Step();
    ASSERT_EQ(popup->Visibility(), VisibilityState::Hiding);
    EXPECT_TRUE(events.WhyNotInteractable(behind.GameObject()));
    s.t.Step(18);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(events.WhyNotInteractable(behind.GameObject()));
    s.PointerTap({50, 50});
    EXPECT_EQ(clicksBehind, 1);
}
