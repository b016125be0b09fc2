/*
 * Checks how a view moves between hidden, showing, visible and hiding, and what it does to its
 * object on the way. A journal records the view's events together with the object's active flag,
 * and a probe on a child shows when the object really goes on or off. The tests step exact frame
 * counts at 60 frames per second, so they depend on the default 0.3 s animation taking 18 frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "ui/CanvasGroup.h"
#include "ui/UIView.h"

using namespace ui;
using ui_test::UiTestScene;

namespace {

// Records the view's events with the object's active flag at that moment.
struct ViewJournal {
    std::vector<std::string> lines;
    rx::CompositeDisposable subs;

    // The callbacks capture this, so a journal must stay where it was built and not be copied or
    // moved while subscribed.
    explicit ViewJournal(AnimatedView& view) {
        // The object is captured instead of its flag, so each line reads the state at the moment
        // the event fires.
        engine::SceneObject* o = &view.GameObject();
        auto add = [this, o](const char* name) {
            return [this, o, name](rx::Unit) {
                lines.push_back(std::string(name) + (o->ActiveSelf() ? " active" : " inactive"));
            };
        };
        view.OnShowStart().Subscribe(add("ShowStart")).AddTo(subs);
        view.OnShowFinished().Subscribe(add("ShowFinished")).AddTo(subs);
        view.OnHideStart().Subscribe(add("HideStart")).AddTo(subs);
        view.OnHideFinished().Subscribe(add("HideFinished")).AddTo(subs);
    }
};

// A component under the view that notes when it is enabled and disabled.
class EnableProbe : public engine::Component {
public:
    // The log is held by reference, which lets the test read it while the probe is still attached.
    EnableProbe(engine::SceneObject& o, std::vector<std::string>& log) : Component(o), _log(log) {}
    void OnEnable() override { _log.push_back("enabled"); }
    void OnDisable() override { _log.push_back("disabled"); }

private:
    std::vector<std::string>& _log;
};

// The position (100, 50) matters: the pose test compares against it after its animations.
UIView& MakeView(UiTestScene& s, bool startHidden) {
    auto& o = UiTestScene::AddRect(*s.canvas, "Panel", {100, 50, 400, 300});
    auto& view = o.AddComponent<UIView>("Main", "Panel");
    view.SetStartHidden(startHidden);
    return view;
}

}  // namespace

TEST(UIView, StartHiddenHidesAtOnceWithoutEvents) {
    UiTestScene s;
    std::vector<std::string> probe;
    auto& o = UiTestScene::AddRect(*s.canvas, "Panel", {0, 0, 10, 10});
    o.CreateChild("Child").AddComponent<EnableProbe>(probe);
    auto& view = o.AddComponent<UIView>();
    ViewJournal j(view);
    view.SetStartHidden(true);
    EXPECT_EQ(view.Visibility(), VisibilityState::Hidden);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_EQ(view.DebugState(), "Hidden");
    EXPECT_TRUE(j.lines.empty());
    // The child is enabled when it is added under an active object, then disabled once as the view
    // hides.
    EXPECT_EQ(probe, (std::vector<std::string>{"enabled", "disabled"}));
    // Without constructor arguments the view takes its object's name, and its category is
    // "General".
    EXPECT_EQ(view.ViewName(), "Panel");
    EXPECT_EQ(view.ViewCategory(), "General");
}

TEST(UIView, InstantShowAndHideRaiseTheirEventsOnlyOnAChange) {
    struct Case {
        const char* name;
        bool startHidden;
        bool show;
        bool instant;
        std::vector<std::string> events;
        VisibilityState after;
    };
    // Only the first two rows change the state. The rest ask for the state the view already has,
    // and must stay silent both instantly and animated.
    const std::vector<Case> cases{
        {"show hidden",
         true,
         true,
         true,
         {"ShowStart active", "ShowFinished active"},
         VisibilityState::Visible},
        {"hide visible",
         false,
         false,
         true,
         {"HideStart active", "HideFinished inactive"},
         VisibilityState::Hidden},
        {"show visible", false, true, true, {}, VisibilityState::Visible},
        {"show visible animated", false, true, false, {}, VisibilityState::Visible},
        {"hide hidden", true, false, true, {}, VisibilityState::Hidden},
        {"hide hidden animated", true, false, false, {}, VisibilityState::Hidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene s;
        UIView& view = MakeView(s, c.startHidden);
        ViewJournal j(view);
        if (c.show)
            view.Show(c.instant);
        else
            view.Hide(c.instant);
        // 30 frames outlast the 18 of the default animation, so a wrongly started one would have
        // raised its events by now.
        s.t.Step(30);
        EXPECT_EQ(j.lines, c.events);
        EXPECT_EQ(view.Visibility(), c.after);
        EXPECT_EQ(view.GameObject().ActiveSelf(), c.after == VisibilityState::Visible);
    }
}

TEST(UIView, AnimatedShowAndHideTakeTheirDurationAndKeepTheObjectActiveMeanwhile) {
    UiTestScene s;
    UIView& view = MakeView(s, true);
    std::vector<std::string> probe;
    view.GameObject().CreateChild("Child").AddComponent<EnableProbe>(probe);
    ViewJournal j(view);

    view.Show();  // 0.3 s = 18 frames at 60 fps
    EXPECT_EQ(view.Visibility(), VisibilityState::Showing);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ShowStart active"}));
    // The object is activated at the start of the show, so its children are enabled before the
    // first animated frame.
    EXPECT_EQ(probe, (std::vector<std::string>{"enabled"}));
    // Stops one frame short, at 17 of 18, to prove that the view is not finished early.
    s.t.Step(17);
    EXPECT_EQ(view.Visibility(), VisibilityState::Showing);
    const float midAlpha = view.GameObject().GetComponent<CanvasGroup>()->Alpha();
    // Progress is 17/18, about 0.94. The wide bounds avoid tying the test to one easing curve.
    EXPECT_GT(midAlpha, 0.8f);
    EXPECT_LT(midAlpha, 1.0f);
    s.t.Step();
    EXPECT_EQ(view.Visibility(), VisibilityState::Visible);
    EXPECT_FLOAT_EQ(view.GameObject().GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ShowStart active", "ShowFinished active"}));

    view.SetHideAnimation(ViewAnimation::Fade(0.5));  // 30 frames
    view.Hide();
    EXPECT_EQ(view.Visibility(), VisibilityState::Hiding);
    s.t.Step(29);
    EXPECT_EQ(view.Visibility(), VisibilityState::Hiding);
    EXPECT_TRUE(view.GameObject().ActiveSelf());
    // The child is still enabled with one frame left, as the object only goes inactive at the very
    // end.
    EXPECT_EQ(probe, (std::vector<std::string>{"enabled"}));
    s.t.Step();
    EXPECT_EQ(view.Visibility(), VisibilityState::Hidden);
    EXPECT_FALSE(view.GameObject().ActiveSelf());
    EXPECT_EQ(probe, (std::vector<std::string>{"enabled", "disabled"}));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"ShowStart active", "ShowFinished active",
                                                 "HideStart active", "HideFinished inactive"}));
}

TEST(UIView, ShowDuringHideTurnsBackFromWhereItWas) {
    UiTestScene s;
    UIView& view = MakeView(s, false);
    ViewJournal j(view);
    view.Hide();
    // 9 of 18 frames make a progress of 0.5. The show then needs only the remaining 9 frames,
    // where a fresh start would take 18.
    s.t.Step(9);  // half hidden
    EXPECT_NEAR(view.Progress(), 0.5, 1e-6);
    view.Show();
    EXPECT_EQ(view.Visibility(), VisibilityState::Showing);
    s.t.Step(8);
    EXPECT_EQ(view.Visibility(), VisibilityState::Showing);
    s.t.Step();
    EXPECT_EQ(view.Visibility(), VisibilityState::Visible);
    // The interrupted hide never reports HideFinished.
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"HideStart active", "ShowStart active", "ShowFinished active"}));
}

TEST(UIView, ScaleAndMoveAnimationsLeaveThePoseAsItWas) {
    struct Case {
        const char* name;
        ViewAnimation animation;
    };
    const std::vector<Case> cases{{"scale", ViewAnimation::Scale()},
                                  {"move left", ViewAnimation::Move(MoveDirection::Left)},
                                  {"move top", ViewAnimation::Move(MoveDirection::Top)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene s;
        UIView& view = MakeView(s, false);
        view.SetShowAnimation(c.animation);
        view.SetHideAnimation(c.animation);
        engine::Transform& t = view.GetTransform();
        view.Hide();
        s.t.Step(9);
        // Halfway through, either the position or the scale must differ, depending on the kind of
        // animation. Otherwise the final comparison would prove nothing.
        const bool moved = t.AnchoredPosition() != glm::vec2(100, 50) || t.LocalScale() != glm::vec3(1);
        EXPECT_TRUE(moved);
        const bool move = c.animation.kind == ViewAnimationKind::Move;
        if (move && c.animation.direction == MoveDirection::Left) {
            EXPECT_LT(t.AnchoredPosition().x, 100);
        }
        if (move && c.animation.direction == MoveDirection::Top) {
            EXPECT_GT(t.AnchoredPosition().y, 50);
        }
        // 9 frames have run, so 20 more go well past the 18 that the hide needs.
        s.t.Step(20);
        ASSERT_EQ(view.Visibility(), VisibilityState::Hidden);
        view.Show();
        s.t.Step(20);
        ASSERT_EQ(view.Visibility(), VisibilityState::Visible);
        // Compared exactly, since the view has to restore the stored pose. Any leftover offset
        // would add up over repeated shows and hides.
        EXPECT_EQ(t.AnchoredPosition(), glm::vec2(100, 50));
        EXPECT_EQ(t.LocalScale(), glm::vec3(1));
    }
}
