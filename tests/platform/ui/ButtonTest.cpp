/*
 * Drives buttons through simulated presses and checks when their events fire and what blocks them.
 * Each test builds its own UI scene, places buttons on the canvas by rectangle and taps them by
 * position or directly through the object. The timing test records events with their frame
 * numbers. The blocking tests ask the event system for its reason as text, where no value means
 * that the object can be pressed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

using namespace ui;
using ui_test::UiTestScene;

namespace {

// Writes each event of a button as name@frame, in order of arrival. The handlers hold a pointer to
// this object, so it has to stay where it was constructed. The subscriptions are declared after
// the lines and are therefore destroyed before them.
struct Frames {
    std::vector<std::string> lines;
    rx::CompositeDisposable subs;
    Frames(engine::Engine& e, UIButton& b) {
        // Builds a handler for one event name. The generic parameter lets the same handler take
        // the different payloads of the four streams, which it ignores.
        auto at = [this, &e](const char* what) {
            return [this, &e, what](const auto&) {
                lines.push_back(std::string(what) + "@" + std::to_string(e.GetTime().frameCount()));
            };
        };
        b.OnPointerDown().Subscribe(at("down")).AddTo(subs);
        b.OnPointerUp().Subscribe(at("up")).AddTo(subs);
        b.OnButtonClick().Subscribe(at("click")).AddTo(subs);
        b.OnClickAction().Subscribe(at("action")).AddTo(subs);
    }
};

}  // namespace

TEST(UIButton, ClickInTheReleaseFrameAndClickActionOneFrameLater) {
    for (const bool byPosition : {true, false}) {
        SCOPED_TRACE(byPosition ? "pointer" : "direct");
        UiTestScene s;
        auto& button = UiTestScene::AddButton(*s.canvas, "Play", {100, 100, 200, 80});
        Frames f(s.E(), button);
        // A tap presses in the next frame and releases in the one after. If the count is 7 now,
        // the lines read down@8, up@9, click@9, and action@10 after one more step.
        const long press = s.E().GetTime().frameCount() + 1;
        if (byPosition)
            s.PointerTap({150, 120});
        else
            s.Tap(button.GameObject());
        const long release = press + 1;
        const std::string p = std::to_string(press), r = std::to_string(release);
        // Stops the test on a mismatch, since the later checks build on these three lines. The
        // action must not be among them yet.
        ASSERT_EQ(f.lines, (std::vector<std::string>{"down@" + p, "up@" + r, "click@" + r}));
        s.t.Step();
        ASSERT_EQ(f.lines.size(), 4u);
        EXPECT_EQ(f.lines.back(), "action@" + std::to_string(release + 1));
        // A few idle frames show that the action comes once and is not repeated.
        s.t.Step(3);
        EXPECT_EQ(f.lines.size(), 4u);
    }
}

TEST(UIButton, CarriesAButtonAndANameAndReportsItsFlag) {
    UiTestScene s;
    auto& o = UiTestScene::AddRect(*s.canvas, "Next", {0, 0, 10, 10});
    // Added first on purpose: the UIButton must take over the Button it finds and not add a second
    // one.
    auto& existing = o.AddComponent<Button>();
    auto& button = o.AddComponent<UIButton>();
    EXPECT_EQ(&button.GetButton(), &existing);
    EXPECT_EQ(o.GetComponents<Button>().size(), 1u);
    EXPECT_EQ(button.ButtonName(), "Next");
    button.SetButtonName("Forward");
    EXPECT_EQ(button.ButtonName(), "Forward");
    EXPECT_EQ(button.DebugState(), "interactable=True");
    EXPECT_EQ(existing.DebugState(), "");  // the framework button speaks for both
    // The flag is passed on to the framework Button, as the last check shows.
    button.SetInteractable(false);
    EXPECT_EQ(button.DebugState(), "interactable=False");
    EXPECT_FALSE(existing.Interactable());
}

TEST(UIButton, UnderANonInteractableCanvasGroupItDoesNotClickAndSaysWhy) {
    UiTestScene s;
    auto& panel = UiTestScene::AddRect(*s.canvas, "Panel", {0, 0, 640, 360});
    panel.AddComponent<CanvasGroup>().SetInteractable(false);
    auto& button = UiTestScene::AddButton(panel, "Play", {100, 100, 200, 80});
    int clicks = 0, downs = 0;
    button.OnButtonClick().Subscribe([&](rx::Unit) { ++clicks; });
    button.OnPointerDown().Subscribe([&](const PointerEventData&) { ++downs; });
    s.PointerTap({150, 120});
    // Tries the direct path as well as the pointer: pressing the object itself is refused and
    // reports false.
    EXPECT_FALSE(s.Press(button.GameObject()));
    s.Release(button.GameObject());
    // Leaves room for an event that comes a frame late before the counts are checked.
    s.t.Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
    // The text has to give both the cause and the object that carries it, here the panel above the
    // button.
    const auto why = EventSystem::Instance().WhyNotInteractable(button.GameObject());
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("canvas group"), std::string::npos);
    EXPECT_NE(why->find("\"Panel\""), std::string::npos);
}

TEST(EventSystem, WhyNotInteractableNamesTheReason) {
    struct Case {
        const char* name;
        // Builds the situation in the given scene and returns the object to ask about, which may
        // differ from the one that causes the block.
        std::function<engine::SceneObject&(UiTestScene&)> setup;
        std::optional<std::string> reason;  // a part of the reason; nothing: pressable
    };
    const std::vector<Case> cases{
        {"a plain button",
         [](UiTestScene& s) -> engine::SceneObject& {
             return UiTestScene::AddButton(*s.canvas, "B", {0, 0, 10, 10}).GameObject();
         },
         std::nullopt},
        {"a label on a button (its button is pressed)",
         [](UiTestScene& s) -> engine::SceneObject& {
             auto& b = UiTestScene::AddButton(*s.canvas, "B", {0, 0, 10, 10});
             // The label has no button of its own, so the answer must come from the button above
             // it.
             auto& label = b.GameObject().CreateChild("Label");
             label.AddComponent<Text>("Go");
             return label;
         },
         std::nullopt},
        {"inactive",
         [](UiTestScene& s) -> engine::SceneObject& {
             auto& o = UiTestScene::AddButton(*s.canvas, "B", {0, 0, 10, 10}).GameObject();
             o.SetActive(false);
             return o;
         },
         "inactive"},
        {"under an inactive parent",
         [](UiTestScene& s) -> engine::SceneObject& {
             auto& panel = UiTestScene::AddRect(*s.canvas, "Panel", {0, 0, 10, 10});
             auto& o = UiTestScene::AddButton(panel, "B", {0, 0, 10, 10}).GameObject();
             // The button's own active flag is untouched; the reason has to be found in its
             // parent.
             panel.SetActive(false);
             return o;
         },
         "inactive"},
        {"nothing to press",
         [](UiTestScene& s) -> engine::SceneObject& {
             auto& o = UiTestScene::AddRect(*s.canvas, "Picture", {0, 0, 10, 10});
             // Something visible without any button on it or above it, so a press would have no
             // receiver.
             o.AddComponent<Image>("cover");
             return o;
         },
         "nothing to press"},
        {"own flag off",
         [](UiTestScene& s) -> engine::SceneObject& {
             auto& b = UiTestScene::AddButton(*s.canvas, "B", {0, 0, 10, 10});
             b.SetInteractable(false);
             return b.GameObject();
         },
         "is not interactable"},
        {"a group that blocks no raycasts",
         [](UiTestScene& s) -> engine::SceneObject& {
             auto& panel = UiTestScene::AddRect(*s.canvas, "Glass", {0, 0, 10, 10});
             // The group stays interactable; it just lets the pointer through, which is a reason
             // of its own and names the group's object.
             panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             return UiTestScene::AddButton(panel, "B", {0, 0, 10, 10}).GameObject();
         },
         "blocks no raycasts (on \"Glass\")"},
        {"a disabled canvas",
         [](UiTestScene& s) -> engine::SceneObject& {
             s.canvas->GetComponent<Canvas>()->SetEnabled(false);
             return UiTestScene::AddButton(*s.canvas, "B", {0, 0, 10, 10}).GameObject();
         },
         "disabled canvas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, because the setups disable canvases, panels and buttons that
        // would affect the next one.
        UiTestScene s;
        engine::SceneObject& o = c.setup(s);
        const auto why = EventSystem::Instance().WhyNotInteractable(o);
        if (!c.reason) {
            // The message is evaluated only when the check fails, and then there is a reason to
            // read.
            EXPECT_FALSE(why) << *why;
            continue;
        }
        // Must stop the test here, since the next line dereferences the reason.
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(*c.reason), std::string::npos) << *why;
    }
}
