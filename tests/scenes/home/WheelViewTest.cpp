/*
 * Tests how a wheel of buttons turns taps into scene names, and how a presenter switches its cloud
 * button on and off. Button names drive both: the view derives the scene from the tapped button's
 * name, and looks for the cloud button by name at each request. A shared rig builds the button
 * tree, then the view, then records each scene name the view emits, so tests can tap, rename or
 * add buttons and compare the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "media/common/UiBuilder.h"
#include "scenes/home/presenter/WheelPresenter.h"
#include "scenes/home/view/WheelView.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/UIButton.h"

using vexo::scene::home::presenter::WheelPresenter;
using vexo::scene::home::view::WheelView;

namespace {

TEST(WheelView, ASceneNameIsTheTrimmedTextAfterTheFirstDash) {
    struct Case {
        const char* buttonName;
        std::optional<std::string> scene;
    };
    // The text also ends at a second dash: "Wheel-Game-2" gives "Game", without the "-2". Where
    // nothing is left after trimming, as between the dashes of "Button- -Read", there is no scene,
    // and the later "Read" is not tried instead.
    const Case cases[] = {
        {"Button - Read", "Read"},   {"Wheel-Game-2", "Game"},  {"Menu-Cloud ", "Cloud"},
        {"Button-\tShow\n", "Show"}, {"-Record", "Record"},     {"Button-Two Words-", "Two Words"},
        {"Read", std::nullopt},      {"Button-", std::nullopt}, {"Button- -Read", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttonName);
        EXPECT_EQ(WheelView::SceneNameOf(c.buttonName), c.scene);
    }
}

// A wheel whose buttons sit at several depths, one of them inactive:
//   Wheel / Button - Read, Group / (Wheel-Game-2, Menu-cloud, Inner / Menu-Cloud),
//           Button-Cloud-Extra, Hidden-Show (inactive), Plain
class WheelRig {
public:
    WheelRig() {
        using namespace vexo::common::UiBuilder;
        auto& e = t.Engine();
        e.Scenes().Register("Main", [](engine::Scene&) {});
        e.Scenes().LoadScene("Main");
        auto& canvas = Canvas(e.CreateObject("Canvas"));
        wheel = &Rect(canvas, "Wheel", {640, 360}, {600, 600});
        Add(*wheel, "Button - Read");
        auto& group = Rect(*wheel, "Group", {0, 0}, {600, 600});
        Add(group, "Wheel-Game-2");
        Add(group, "Menu-cloud");
        Add(Rect(group, "Inner", {0, 0}, {600, 600}), "Menu-Cloud");
        Add(*wheel, "Button-Cloud-Extra");
        Add(*wheel, "Hidden-Show").GameObject().SetActive(false);
        Add(*wheel, "Plain");
        // Added after the buttons, since the view reacts only to those present when it is made.
        view = &wheel->AddComponent<WheelView>();
        // The handler keeps a pointer to this rig, so the rig must stay where it was built.
        view->OnLoadScene().Subscribe([this](const std::string& s) { chosen.push_back(s); });
        ui::EventSystem::Instance();
        t.Step();
    }

    // Static and public so that a test can also add a button once the view exists. All buttons
    // share one position and size, which does no harm because Tap passes the object itself, not a
    // screen point.
    static ui::UIButton& Add(engine::SceneObject& parent, const std::string& name) {
        return vexo::common::UiBuilder::Button(parent, name, "", {0, 0}, {100, 40});
    }
    // Matches the whole name, case included, so "Menu-cloud" and "Menu-Cloud" stay distinct. It
    // goes by the current name: after a rename, ask for the new one. An unknown name throws, which
    // ends the test instead of returning a bad reference.
    ui::UIButton& ButtonNamed(const std::string& name) {
        for (auto* o : wheel->Descendants(true, false))
            if (o->Name() == name) return *o->GetComponent<ui::UIButton>();
        throw std::logic_error("no button " + name);
    }
    // A press and a release, as the console's tap.
    void Tap(const std::string& name) {
        // Press and release each get their own frame. A failed ASSERT here leaves only Tap, not
        // the calling test.
        auto& object = ButtonNamed(name).GameObject();
        ASSERT_TRUE(ui::EventSystem::Instance().Press(object)) << name;
        t.Step();
        ASSERT_TRUE(ui::EventSystem::Instance().Release(object)) << name;
        t.Step();
    }

    testing_support::TestEngine t;
    engine::SceneObject* wheel = nullptr;
    WheelView* view = nullptr;
    std::vector<std::string> chosen;
};

TEST(WheelView, EachButtonNamesTheSceneItOpens) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"Button - Read", "Read"},
                          {"Wheel-Game-2", "Game"},
                          {"Menu-Cloud", "Cloud"},
                          {"Menu-cloud", "cloud"},
                          {"Button-Cloud-Extra", "Cloud"}};
    WheelRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // One rig serves all cases, so earlier choices are dropped first; the comparison then also
        // proves that a tap emits exactly one name.
        rig.chosen.clear();
        rig.Tap(c.button);
        EXPECT_EQ(rig.chosen, std::vector<std::string>{c.scene});
    }
}

TEST(WheelView, AButtonNamingNoSceneOrAddedLaterChoosesNothing) {
    WheelRig rig;
    testing_support::LogCapture log;
    rig.Tap("Plain");
    EXPECT_TRUE(rig.chosen.empty());
    EXPECT_TRUE(log.Contains("Warning: WheelView: the button 'Plain' names no scene"));

    // The buttons are collected when the view is made.
    WheelRig::Add(*rig.wheel, "Button-Late");
    rig.t.Step();
    rig.Tap("Button-Late");
    EXPECT_TRUE(rig.chosen.empty());
}

TEST(WheelView, TheCloudButtonIsTheFirstInTreeOrderWhoseNameContainsCloud) {
    WheelRig rig;
    // Depth first: Group's grandchild comes before the wheel's later child; case matters.
    EXPECT_EQ(rig.view->GetCloudButton(), &rig.ButtonNamed("Menu-Cloud"));
    // Inactive buttons count too.
    rig.ButtonNamed("Menu-Cloud").GameObject().SetName("Menu-Sky");
    // With both earlier matches renamed, only the inactive button is left to match; "Menu-cloud"
    // is still there but fails on case.
    rig.ButtonNamed("Button-Cloud-Extra").GameObject().SetName("Button-Extra");
    rig.ButtonNamed("Hidden-Show").GameObject().SetName("Hidden-Cloud");
    EXPECT_EQ(rig.view->GetCloudButton(), &rig.ButtonNamed("Hidden-Cloud"));
    rig.ButtonNamed("Hidden-Cloud").GameObject().SetName("Hidden-Show");
    EXPECT_EQ(rig.view->GetCloudButton(), nullptr);
}

TEST(WheelPresenter, DisablesOnlyTheCloudButtonAndFindsItAnewEachTime) {
    WheelRig rig;
    auto bus = std::make_shared<di::SignalBus>();
    // This shared_ptr has an empty owner and merely points at the view, so releasing it deletes
    // nothing: the wheel object keeps ownership. The rig is declared first and therefore outlives
    // the presenter.
    WheelPresenter presenter(bus, std::shared_ptr<WheelView>(std::shared_ptr<WheelView>(), rig.view));
    // Held as references because the renames below would make a lookup by the old name throw.
    auto& cloud = rig.ButtonNamed("Menu-Cloud");
    auto& other = rig.ButtonNamed("Button-Cloud-Extra");

    presenter.Initialize();
    EXPECT_FALSE(cloud.Interactable());
    for (const char* name : {"Button - Read", "Wheel-Game-2", "Menu-cloud", "Button-Cloud-Extra", "Plain"})
        EXPECT_TRUE(rig.ButtonNamed(name).Interactable()) << name;
    // A disabled button cannot be pressed.
    EXPECT_FALSE(ui::EventSystem::Instance().Press(cloud.GameObject()));

    presenter.EnableCloudButton();
    EXPECT_TRUE(cloud.Interactable());
    presenter.DisableCloudButton();
    EXPECT_FALSE(cloud.Interactable());

    // Renamed, the first button no longer is the cloud button: the next one is.
    cloud.GameObject().SetName("Menu-Sky");
    presenter.DisableCloudButton();
    EXPECT_FALSE(other.Interactable());
    presenter.EnableCloudButton();
    EXPECT_TRUE(other.Interactable());
    // Still off from the call before its rename: enabling reaches only the button that matches now
    // and does not restore earlier ones.
    EXPECT_FALSE(cloud.Interactable());

    // With no cloud button at all, nothing happens.
    other.GameObject().SetName("Button-Sky");
    presenter.DisableCloudButton();
    EXPECT_TRUE(other.Interactable());
    presenter.Dispose();
}

}  // namespace
