#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "media/common/Stepper.h"
#include "ui/Text.h"

using vexo::common::Stepper;
using widget_test::WidgetTestScene;

namespace {

// A stepper between a decrement and an increment button, started, with its events recorded.
struct StepperScene : WidgetTestScene {
    explicit StepperScene(bool wrap = false, int step = 1) {
        down = &AddButton("Down", {0, 0, 100, 100});
        up = &AddButton("Up", {300, 0, 100, 100});
        text = &AddRect(*canvas, "Value", {100, 0, 200, 100}).AddComponent<ui::Text>();
        stepper = &canvas->CreateChild("Stepper").AddComponent<Stepper>(*down, *up, *text);
        stepper->SetWrap(wrap);
        stepper->SetStep(step);
        stepper->onValueChanged.AddListener([this](int v) { events.push_back(v); });
        t.Step();
    }

    // Holds `button` from a press applied in the first frame of `frames` frames of 0.01 s,
    // released at the start of frame `releaseAt` (counted from the press frame, 0); returns the
    // value after each frame.
    std::vector<int> Hold(ui::Button& button, int releaseAt, int frames) {
        std::vector<int> values;
        for (int frame = 0; frame < frames; ++frame) {
            engine::SceneObject& o = button.GameObject();
            if (frame == 0) E().Post(engine::Phase::Input, [&o] { ui::EventSystem::Instance().Press(o); });
            if (frame == releaseAt)
                E().Post(engine::Phase::Input, [&o] { ui::EventSystem::Instance().Release(o); });
            E().Step(0.01);
            values.push_back(stepper->Value());
        }
        return values;
    }

    ui::Button* down = nullptr;
    ui::Button* up = nullptr;
    ui::Text* text = nullptr;
    Stepper* stepper = nullptr;
    std::vector<int> events;
};

}  // namespace

TEST(Stepper, StartsAtThirtyAndClicksUpToSixty) {
    StepperScene s;
    EXPECT_EQ(s.stepper->Value(), 30);
    EXPECT_EQ(s.text->GetText(), "30");
    EXPECT_EQ(s.events, std::vector<int>{30});
    EXPECT_TRUE(s.up->Interactable());
    EXPECT_TRUE(s.down->Interactable());

    for (int i = 0; i < 30; ++i) s.Tap(s.up->GameObject());
    EXPECT_EQ(s.stepper->Value(), 60);
    EXPECT_EQ(s.text->GetText(), "60");
    EXPECT_FALSE(s.up->Interactable());
    EXPECT_TRUE(s.down->Interactable());
    // A disabled button takes no more clicks.
    s.Tap(s.up->GameObject());
    EXPECT_EQ(s.stepper->Value(), 60);
    s.Tap(s.down->GameObject());
    EXPECT_EQ(s.stepper->Value(), 59);
    EXPECT_TRUE(s.up->Interactable());
}

TEST(Stepper, ClampsOrWrapsEveryStep) {
    struct Case {
        std::string name;
        bool wrap;
        int step;
        int start;  // set first
        int steps;  // then StepUp (> 0) or StepDown (< 0) this many times
        int expected;
        bool downInteractable, upInteractable;
    };
    const std::vector<Case> cases = {
        {"set below the minimum", false, 1, 0, 0, 1, false, true},
        {"set above the maximum", false, 1, 75, 0, 60, true, false},
        {"set inside", false, 1, 42, 0, 42, true, true},
        {"clamped at the top", false, 5, 58, 1, 60, true, false},
        {"clamped at the bottom", false, 5, 3, -1, 1, false, true},
        // Wrapping jumps to the other end whatever the step size; the buttons stay as they were.
        {"wrap above the maximum", true, 5, 60, 1, 1, true, true},
        {"wrap below the minimum", true, 5, 1, -1, 60, true, true},
        {"wrap inside", true, 5, 30, 2, 40, true, true},
    };
    for (const auto& c : cases) {
        StepperScene s(c.wrap, c.step);
        s.events.clear();
        s.stepper->SetValue(c.start);
        for (int i = 0; i < std::abs(c.steps); ++i) c.steps > 0 ? s.stepper->StepUp() : s.stepper->StepDown();
        EXPECT_EQ(s.stepper->Value(), c.expected) << c.name;
        EXPECT_EQ(s.text->GetText(), std::to_string(c.expected)) << c.name;
        EXPECT_EQ(s.down->Interactable(), c.downInteractable) << c.name;
        EXPECT_EQ(s.up->Interactable(), c.upInteractable) << c.name;
        ASSERT_FALSE(s.events.empty()) << c.name;
        EXPECT_EQ(s.events.back(), c.expected) << c.name;
        EXPECT_EQ(s.events.size(), static_cast<std::size_t>(1 + std::abs(c.steps))) << c.name;
    }
}

TEST(Stepper, RaisesItsEventAlsoWhenNothingChanged) {
    StepperScene s;
    s.events.clear();
    s.stepper->SetValue(30);
    s.stepper->SetValue(0);
    s.stepper->SetValue(0);
    EXPECT_EQ(s.events, (std::vector<int>{30, 1, 1}));
}

TEST(Stepper, HoldingRepeatsAfterHalfASecondEveryTwentyMilliseconds) {
    struct Probe {
        int frame;  // after this frame, counted from the press (0.01 s a frame)
        int value;
    };
    struct Case {
        std::string name;
        bool up;
        int start;
        int releaseAt;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        // Repeats at 0.50, 0.52, ..., 0.60 s; the release at 0.61 s stops them and its click
        // adds one more.
        {"increment",
         true,
         30,
         61,
         {{0, 30}, {49, 30}, {50, 31}, {51, 31}, {52, 32}, {60, 36}, {61, 37}, {90, 37}}},
        {"decrement", false, 30, 61, {{49, 30}, {50, 29}, {60, 24}, {61, 23}, {90, 23}}},
        // Released before 0.5 s: exactly one step, from the click.
        {"short tap", true, 30, 30, {{29, 30}, {30, 31}, {90, 31}}},
        // The clamp holds the value at the end of the range, where the button is disabled.
        {"into the end", true, 55, 90, {{58, 60}, {89, 60}, {90, 60}, {99, 60}}},
    };
    for (const auto& c : cases) {
        StepperScene s;
        s.stepper->SetValue(c.start);
        const auto values = s.Hold(c.up ? *s.up : *s.down, c.releaseAt, 100);
        for (const auto& p : c.probes)
            EXPECT_EQ(values[static_cast<std::size_t>(p.frame)], p.value)
                << c.name << " after frame " << p.frame;
        // After the release nothing repeats.
        const std::size_t events = s.events.size();
        s.t.StepSeconds(1);
        EXPECT_EQ(s.events.size(), events) << c.name;
    }
    StepperScene end;
    end.stepper->SetValue(55);
    end.Hold(*end.up, 90, 100);
    EXPECT_FALSE(end.up->Interactable());
}

TEST(Stepper, EndsWithItsObject) {
    StepperScene s;
    // Destroyed in the middle of a hold: no step afterwards.
    engine::SceneObject& o = s.up->GameObject();
    s.E().Post(engine::Phase::Input, [&o] { ui::EventSystem::Instance().Press(o); });
    s.E().Step(0.01);
    s.E().StepSeconds(0.55);
    const int value = s.stepper->Value();
    EXPECT_GT(value, 30);
    s.E().Destroy(s.stepper->GameObject());
    s.t.Step();
    const std::size_t events = s.events.size();
    s.E().StepSeconds(0.5);
    s.E().Post(engine::Phase::Input, [&o] { ui::EventSystem::Instance().Release(o); });
    s.t.Step(3);
    EXPECT_EQ(s.events.size(), events);
}
