/*
 * Drives toggles by taps and by code, and checks their state, their events and their graphic. The
 * helper puts a toggle on the canvas and writes each event it raises into a shared log, so the
 * tests can compare order as well as content. Taps raise events, while SetIsOnWithoutNotify
 * changes the state silently, yet a group still enforces its rule in both cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

using namespace ui;
using ui_test::UiTestScene;

namespace {

// Each toggle is 100 units wide, so the tests place a second one at x = 200 to keep them apart.
// The callbacks hold the log by reference and the name by copy.
Toggle& AddToggle(UiTestScene& s, const std::string& name, float x, std::vector<std::string>& log) {
    auto& o = UiTestScene::AddRect(*s.canvas, name, {x, 0, 100, 100});
    o.AddComponent<Image>("box");
    auto& t = o.AddComponent<Toggle>();
    t.OnValueChanged().Subscribe(
        [&log, name](bool on) { log.push_back(name + (on ? ".changed(on)" : ".changed(off)")); });
    t.OnToggleOn().Subscribe([&log, name](rx::Unit) { log.push_back(name + ".on"); });
    t.OnToggleOff().Subscribe([&log, name](rx::Unit) { log.push_back(name + ".off"); });
    return t;
}

}  // namespace

TEST(Toggle, OnlyAUsersTapRaisesItsActions) {
    UiTestScene s;
    std::vector<std::string> log;
    Toggle& t = AddToggle(s, "Music", 0, log);
    t.SetIsOnWithoutNotify(true);
    t.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t.DebugState(), "interactable=True on=False");

    s.Tap(t.GameObject());
    EXPECT_TRUE(t.IsOn());
    // The point (50, 50) is the middle of the 100 by 100 box at the origin, so this tap goes
    // through hit testing.
    s.PointerTap({50, 50});
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(log,
              (std::vector<std::string>{"Music.changed(on)", "Music.on", "Music.changed(off)", "Music.off"}));

    t.SetInteractable(false);
    s.PointerTap({50, 50});
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(t.DebugState(), "interactable=False on=False");
}

TEST(Toggle, AGroupKeepsOneOn) {
    UiTestScene s;
    std::vector<std::string> log;
    auto& group = s.canvas->AddComponent<ToggleGroup>();
    Toggle& a = AddToggle(s, "A", 0, log);
    Toggle& b = AddToggle(s, "B", 200, log);
    a.SetIsOnWithoutNotify(true);
    a.SetGroup(&group);
    b.SetGroup(&group);
    EXPECT_EQ(group.ActiveToggle(), &a);

    s.Tap(b.GameObject());
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    // The group switches the old toggle off before the new one reports on, so listeners never hear
    // of two being on.
    EXPECT_EQ(log, (std::vector<std::string>{"A.changed(off)", "A.off", "B.changed(on)", "B.on"}));

    // The last one on stays on unless the group allows none.
    log.clear();
    s.Tap(b.GameObject());
    EXPECT_TRUE(b.IsOn());
    EXPECT_TRUE(log.empty());
    group.SetAllowSwitchOff(true);
    s.Tap(b.GameObject());
    EXPECT_FALSE(b.IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"B.changed(off)", "B.off"}));

    // From code, silently, the group still switches the others off.
    log.clear();
    b.SetIsOnWithoutNotify(true);
    a.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b.IsOn());
    EXPECT_TRUE(log.empty());
}

TEST(Toggle, ItsGraphicShowsWhileItIsOn) {
    UiTestScene s;
    std::vector<std::string> log;
    auto& group = s.canvas->AddComponent<ToggleGroup>();
    Toggle& a = AddToggle(s, "A", 0, log);
    Toggle& b = AddToggle(s, "B", 200, log);
    auto& onA = UiTestScene::AddRect(a.GameObject(), "Checkmark", {0, 0, 100, 100}).AddComponent<Image>("on");
    auto& onB = UiTestScene::AddRect(b.GameObject(), "Checkmark", {0, 0, 100, 100}).AddComponent<Image>("on");
    // The checkmark covers its whole toggle. As a raycast target it could take the tap meant for
    // the box below.
    onA.SetRaycastTarget(false);
    onB.SetRaycastTarget(false);
    a.SetGraphic(&onA);
    b.SetGraphic(&onB);
    // Assigning the graphic applies the current state straight away, here off.
    EXPECT_FALSE(onA.Enabled());
    a.SetIsOnWithoutNotify(true);
    a.SetGroup(&group);
    b.SetGroup(&group);
    EXPECT_TRUE(onA.Enabled());
    EXPECT_FALSE(onB.Enabled());
    // A tap, or the group switching the other one off, moves the graphic with the state.
    s.Tap(b.GameObject());
    EXPECT_FALSE(onA.Enabled());
    EXPECT_TRUE(onB.Enabled());
    a.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(onA.Enabled());
    EXPECT_FALSE(onB.Enabled());
}
