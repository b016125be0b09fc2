/*
 * Drives the shared set of active recognisers with touches on a canvas and on an empty engine, and
 * checks which recogniser gets which touch. The canvas tests tap around a view that a recogniser
 * is restricted to; the last two tests cover adding, removing and running recognisers together.
 * Recognisers are compared by their published states, so a touch that was kept from one shows as a
 * list that did not grow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GestureRig.h"
#include "engine/SceneObject.h"
#include "gestures/PanGestureRecognizer.h"
#include "gestures/TapGestureRecognizer.h"
#include "gestures/TouchGestures.h"
#include "support/CanvasTestScene.h"
#include "ui/Image.h"

using namespace gestures_test;
using testing_support::CanvasTestScene;
using testing_support::TestEngine;

namespace {

// A canvas with a 200-pixel view at the bottom left; a view-restricted tap recogniser.
struct ViewScene {
    ViewScene() {
        view = &CanvasTestScene::AddRect(*scene.canvas, "View", {0, 0, 200, 200});
        view->AddComponent<ui::Image>();
        // Reaches from 150 to 250 both ways, so a tap at (240, 240) is on this child but outside
        // its 200-pixel parent.
        auto& part = CanvasTestScene::AddRect(*view, "Part", {150, 150, 100, 100});
        part.AddComponent<ui::Image>();
        rig = std::make_unique<Rig<gestures::TapGestureRecognizer>>(scene.t);
        rig->gesture->SetPlatformSpecificView(view);
    }
    void TapAt(glm::vec2 p) {
        rig->Down(1, p);
        rig->Up(1, p);
    }
    CanvasTestScene scene;
    engine::SceneObject* view = nullptr;
    // Stays below scene: members are destroyed in reverse order, and the rig holds a reference to
    // scene.t.
    std::unique_ptr<Rig<gestures::TapGestureRecognizer>> rig;
};

TEST(TouchGestures, ARestrictedRecogniserTakesOnlyTouchesThatBeginOnItsView) {
    ViewScene s;
    s.TapAt({50, 50});
    EXPECT_EQ(s.rig->states, States{"Ended"});
    s.TapAt({500, 500});
    EXPECT_EQ(s.rig->states, States{"Ended"});
    // A child of the view, also where it sticks out of it.
    s.TapAt({240, 240});
    EXPECT_EQ(s.rig->states, (States{"Ended", "Ended"}));
}

TEST(TouchGestures, AnElementOnTopOfTheViewKeepsTheTouch) {
    ViewScene s;
    // Added after the view, it lies on top of it from 0 to 100. The tap at (50, 50) hits both and
    // goes to the cover; (120, 50) hits the view alone and gives the one "Ended".
    auto& cover = CanvasTestScene::AddRect(*s.scene.canvas, "Cover", {0, 0, 100, 100});
    cover.AddComponent<ui::Image>();
    s.TapAt({50, 50});
    s.TapAt({120, 50});
    EXPECT_EQ(s.rig->states, States{"Ended"});
}

TEST(TouchGestures, AViewThatIsGoneTakesNoTouches) {
    ViewScene s;
    // The recogniser is still restricted to this view afterwards; losing the view must not turn it
    // into one that takes touches anywhere.
    s.scene.E().Destroy(*s.view);
    s.scene.t.Step();
    s.TapAt({50, 50});
    EXPECT_TRUE(s.rig->states.empty());
}

TEST(TouchGestures, AnUnrestrictedRecogniserTakesTouchesAnywhere) {
    ViewScene s;
    s.rig->gesture->SetPlatformSpecificView(nullptr);
    s.TapAt({900, 600});
    EXPECT_EQ(s.rig->states, States{"Ended"});
}

TEST(TouchGestures, RemovedRecognisersAreFedNoMoreAndAddingTwiceKeepsOne) {
    TestEngine t;
    Rig<gestures::TapGestureRecognizer> rig(t);
    auto& set = gestures::TouchGestures::Instance();
    // The rig's constructor has already added it, so this is the second time.
    set.AddGesture(rig.gesture);
    EXPECT_EQ(set.Count(), 1);
    // A second recogniser removed by the first one's handler is not fed in that frame.
    auto other = std::make_shared<gestures::TapGestureRecognizer>();
    set.AddGesture(other);
    int otherEnded = 0;
    auto sub = other->StateUpdated().Subscribe([&](const gestures::GestureState&) { ++otherEnded; });
    // Removes a member while the set is handing out the touch. The other recogniser saw the same
    // press and would end on the same release, so a count of 0 shows that it was skipped in that
    // very frame.
    rig.onState = [&](gestures::GestureState) { set.RemoveGesture(*other); };
    Play(rig, {D(1, 10, 10), U(1, 10, 10)});
    EXPECT_EQ(otherEnded, 0);
    EXPECT_FALSE(set.Contains(*other));
    set.RemoveGesture(*rig.gesture);
    Play(rig, {D(1, 10, 10), U(1, 10, 10)});
    EXPECT_EQ(rig.states, States{"Ended"});
    sub.Dispose();
}

TEST(TouchGestures, RecognisersWatchTheirOwnTouchesSideBySide) {
    TestEngine t;
    Rig<gestures::TapGestureRecognizer> tap(t);
    Rig<gestures::PanGestureRecognizer> pan(t);
    // Both rigs share one engine, so playing on one feeds the other too. The first move of 100
    // pixels is beyond the tap's limit and begins the pan, the second continues it; the still
    // touch of finger 2 is a tap and adds nothing to the pan.
    Play(tap, {D(1, 100, 100), M(1, 200, 100), M(1, 210, 100), U(1, 210, 100), D(2, 50, 50), U(2, 50, 50)});
    EXPECT_EQ(tap.states, (States{"Failed", "Ended"}));
    EXPECT_EQ(pan.states, (States{"Began", "Executing", "Ended"}));
}

}  // namespace
