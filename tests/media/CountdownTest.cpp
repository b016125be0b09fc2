#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "media/common/Countdown.h"
#include "ui/UIView.h"

using vexo::scene::record::component::Countdown;
using widget_test::WidgetTestScene;

namespace {

constexpr double kFrame = 0.05;

// A view (hidden at first) inside an outer view, holding a child "Digits" with the three digit
// images and the countdown.
struct CountdownScene : WidgetTestScene {
    CountdownScene() {
        outer = &AddRect(*canvas, "Outer", {0, 0, 400, 400}).AddComponent<ui::UIView>();
        auto& object = AddRect(outer->GameObject(), "Popupish", {0, 0, 400, 400});
        view = &object.AddComponent<ui::UIView>();
        view->SetHideAnimation(ui::ViewAnimation::Fade(0.2));
        view->SetStartHidden(true);
        auto& digits = AddRect(object, "Digits", {0, 0, 200, 200});
        for (const char* name : {"Num3", "Num2", "Num1"}) {
            auto& image = AddRect(digits, name, {0, 0, 200, 200}).AddComponent<ui::Image>();
            numbers.push_back(&image.GameObject());
        }
        countdown = &digits.AddComponent<Countdown>(*numbers[0]->GetComponent<ui::Image>(),
                                                    *numbers[1]->GetComponent<ui::Image>(),
                                                    *numbers[2]->GetComponent<ui::Image>());
        t.Step();
    }

    // The scales of 3, 2 and 1.
    std::vector<float> Scales() const {
        std::vector<float> out;
        for (const auto* n : numbers) out.push_back(n->GetTransform().LocalScale().x);
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Step(kFrame);
    }

    ui::UIView* outer = nullptr;
    ui::UIView* view = nullptr;
    std::vector<engine::SceneObject*> numbers;
    Countdown* countdown = nullptr;
};

void ExpectScales(const std::vector<float>& actual, const std::vector<float>& expected,
                  const std::string& when) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.01) << when << ", digit " << 3 - i;
}

}  // namespace

TEST(Countdown, PopsThreeTwoOneAndHidesItsNearestViewAtThreePointTwoSeconds) {
    CountdownScene s;
    ExpectScales(s.Scales(), {0, 0, 0}, "made");
    s.view->Show(true);
    struct Sample {
        int frame;  // of 0.05 s since the show
        std::vector<float> scales;
    };
    // Growth: an out-back curve towards 1.2 (about 1.32 at its peak); shrinking: out-quad to 0
    // from where the digit stood.
    const std::vector<Sample> samples{
        {10, {1.305f, 0, 0}},  // 0.5 s: 3 near its peak
        {20, {1.2f, 0, 0}},    // 1.0 s: 3 grown
        {22, {0.3f, 0, 0}},    // 1.1 s: 3 half way through its shrink
        {30, {0, 1.089f, 0}},  // 1.5 s: 2 growing
        {40, {0, 1.256f, 0}},  // 2.0 s: 2 cut short of its growth
        {42, {0, 0.314f, 0}},  // 2.1 s: 2 shrinking from there
        {50, {0, 0, 1.089f}},  // 2.5 s: 1 growing
        {62, {0, 0, 0.314f}},  // 3.1 s
        {63, {0, 0, 0.078f}},  // 3.15 s
    };
    int frame = 0;
    for (const auto& sample : samples) {
        s.Frames(sample.frame - frame);
        frame = sample.frame;
        ExpectScales(s.Scales(), sample.scales, std::to_string(frame * kFrame) + " s");
    }
    EXPECT_EQ(s.view->Visibility(), ui::VisibilityState::Visible);
    s.Frames(2);  // past 3.2 s
    ExpectScales(s.Scales(), {0, 0, 0}, "at the end");
    EXPECT_EQ(s.view->Visibility(), ui::VisibilityState::Hiding) << "hidden with its animation";
    EXPECT_EQ(s.outer->Visibility(), ui::VisibilityState::Visible) << "only the nearest view";
    s.Frames(5);
    EXPECT_EQ(s.view->Visibility(), ui::VisibilityState::Hidden);
}

TEST(Countdown, EachEnableReplaysItAndADisableRewindsIt) {
    CountdownScene s;
    s.view->Show(true);
    s.Frames(30);  // 1.5 s: 2 is growing
    s.view->Hide(true);
    ExpectScales(s.Scales(), {0, 0, 0}, "disabled mid-way");

    s.view->Show(true);
    s.Frames(10);
    ExpectScales(s.Scales(), {1.305f, 0, 0}, "0.5 s after the second show");
    s.Frames(53);
    EXPECT_EQ(s.view->Visibility(), ui::VisibilityState::Visible) << "3.15 s after the second show";
    s.Frames(2);
    EXPECT_EQ(s.view->Visibility(), ui::VisibilityState::Hiding);
    s.Frames(5);

    // Shown again after it has finished: the kept sequence plays once more.
    s.view->Show(true);
    s.Frames(22);
    ExpectScales(s.Scales(), {0.3f, 0, 0}, "1.1 s after the third show");
    s.Frames(43);
    EXPECT_EQ(s.view->Visibility(), ui::VisibilityState::Hiding);
}
