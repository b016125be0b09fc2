/*
 * Checks that the AR tracker stays stopped until the show scene's tip is confirmed, and how the
 * HUD, its label and the flip button react to signals and touches. Each test builds a ShowRig,
 * which is already past the tip unless given false, then fires signals on the scene's bus or sends
 * app commands. Effects that happen inside Fire are checked at once, while views get a second to
 * finish showing or hiding. Two tests also leave the scene and return, to see what a new visit
 * resets or keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/scenes/show/ShowSceneSupport.h"
#include "engine/Camera.h"
#include "scenes/show/signal/ShowSignals.h"
#include "shell/project/signal/ProjectSignals.h"

namespace {

using namespace show_test;
namespace signal = vexo::scene::show::signal;

// Ends with the tip showing and the tracker stopped, so the caller still has to confirm. Pointers
// into the scene that was left must be fetched anew.
void GoHomeAndBack(ShowRig& rig) {
    rig.app.Run("tap Show/Canvas/ShowView/HudView/HomeButton");
    rig.app.Run("until-log \"NEXT SCENE: Home\" 5");
    rig.app.Run("wait 2");
    OpenShow(rig.app);
}

TEST(StartGate, EveryOpeningShowsTheTipAndKeepsTheTrackerStoppedUntilItIsConfirmed) {
    ShowRig rig(false);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        EXPECT_TRUE(rig.View(kTip).IsVisible());
        EXPECT_TRUE(rig.View(kShowView).IsHidden());
        EXPECT_FALSE(rig.Tracking());
        // A page in view is not seen before the confirm.
        rig.app.Run("ar place page-2");
        // The page is placed by a raw command because rig.Place throws when a target is not
        // tracked within a second, which is the very result expected here.
        rig.app.Run("wait 1");
        EXPECT_TRUE(rig.Tracked().empty());
        EXPECT_FALSE(rig.log.Contains("SHOW COUNTDOWN: page-2"));

        rig.Confirm();
        EXPECT_TRUE(rig.Tracking());
        rig.app.Run("wait 1");
        EXPECT_TRUE(rig.View(kShowView).IsVisible());
        EXPECT_TRUE(rig.View(kTip).IsHidden());
        // The page was not placed again: it stayed in view and is picked up once the tracker runs.
        EXPECT_EQ(rig.Tracked(), std::vector<std::string>{"page-2"});
        rig.app.Run("ar remove page-2");
        // Without this the next visit would find the countdown line of this one.
        rig.log.Clear();
        if (visit == 1) GoHomeAndBack(rig);
    }
}

TEST(StartGate, TheGreetingCardStopsTheTrackerAndLeavesTheHudAsItIs) {
    ShowRig rig;
    rig.Bus()->Fire(signal::OpenTakePictureSignal{});
    rig.app.Run("wait 1");
    ASSERT_TRUE(rig.View(kHud).IsHidden());
    rig.Bus()->Fire(signal::CancelPictureSignal{});
    rig.Bus()->Fire(signal::ClearEscapeContainerSignal{});
    rig.Bus()->Fire(signal::OpenGreetingCardSignal{});
    EXPECT_FALSE(rig.Tracking());
    EXPECT_TRUE(rig.View(kHud).IsHidden());
    rig.Bus()->Fire(signal::CloseGreetingCardSignal{});
    // No frame runs between the signal and these checks, so the tracker restarts inside Fire and
    // does not wait for the HUD to finish showing.
    EXPECT_TRUE(rig.Tracking());
    EXPECT_FALSE(rig.ArPresenter()->Escaped());
    rig.app.Run("wait 1");
    EXPECT_TRUE(rig.View(kHud).IsVisible());
}

// Each overlay's open signal hides the HUD and its close signal shows it again.
struct HudCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(di::SignalBus&)> open;
    std::function<void(di::SignalBus&)> close;
};

class Hud : public testing::TestWithParam<HudCase> {};

TEST_P(Hud, HidesWhileAnOverlayIsOpen) {
    const HudCase& c = GetParam();
    ShowRig rig;
    c.open(*rig.Bus());
    rig.app.Run("wait 1");
    EXPECT_TRUE(rig.View(kHud).IsHidden());
    c.close(*rig.Bus());
    rig.app.Run("wait 1");
    EXPECT_TRUE(rig.View(kHud).IsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    StartGate, Hud,
    testing::Values(HudCase{"TakePicture", [](di::SignalBus& b) { b.Fire(signal::OpenTakePictureSignal{}); },
                            [](di::SignalBus& b) { b.Fire(signal::CloseTakePictureSignal{}); }},
                    HudCase{"TakePictureSaved",
                            [](di::SignalBus& b) { b.Fire(signal::OpenTakePictureSignal{}); },
                            [](di::SignalBus& b) { b.Fire(signal::SavePictureSignal{}); }},
                    HudCase{"CakeEditor", [](di::SignalBus& b) { b.Fire(signal::OpenCakeEditorSignal{}); },
                            [](di::SignalBus& b) { b.Fire(signal::CloseCakeEditorSignal{}); }},
                    HudCase{"MatchGame", [](di::SignalBus& b) { b.Fire(signal::OpenMatchGameSignal{}); },
                            [](di::SignalBus& b) { b.Fire(signal::CloseMatchGameSignal{}); }}),
    [](const testing::TestParamInfo<HudCase>& info) { return std::string(info.param.name); });

TEST(StartGate, TheLabelHidesEachTimeTheHudBeginsToShow) {
    ShowRig rig;
    rig.Capture("page-2");
    ASSERT_TRUE(rig.LabelShown());
    rig.Bus()->Fire(signal::OpenMatchGameSignal{});
    rig.app.Run("wait 1");
    // The label can be switched on while the HUD is hidden. The check after the close runs before
    // any frame, so it is the start of the HUD's showing that clears the label, not its end.
    rig.Bus()->Fire(signal::ShowModelLabelSignal{"card-1"});
    EXPECT_TRUE(rig.LabelShown());
    rig.Bus()->Fire(signal::CloseMatchGameSignal{});
    EXPECT_FALSE(rig.LabelShown());
}

TEST(StartGate, TheFlipStateSurvivesTheSceneAndTurnsShownModelsToTheCamera) {
    ShowRig rig;
    EXPECT_FALSE(ShowUiPresenter::RotateToCamera());
    // Hidden until a model shows: a finger there reaches no button.
    EXPECT_FALSE(rig.FlipShown());
    const glm::vec2 flip =
        Find(rig.app, "Show/Canvas/ShowView/HudView/FlipButton").GetTransform().WorldRect().Center();
    const std::string at =
        std::to_string(static_cast<int>(flip.x)) + " " + std::to_string(static_cast<int>(flip.y));
    // Touches a screen point instead of naming the button, so the same gesture can be made while
    // the button is hidden.
    auto touch = [&] {
        rig.app.Run("touch down 1 " + at);
        rig.app.Run("touch up 1 " + at);
        rig.app.Run("frames 2");
    };
    touch();
    EXPECT_FALSE(ShowUiPresenter::RotateToCamera());
    rig.Capture("page-2", "yaw 30 pitch -20");
    auto* camera = Find(rig.app, "Show/ARCamera").GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and q
    // and -q are the same rotation, hence abs. Above 0.999 means within about 5 degrees; a plain
    // 30 degree turn gives cos 15 = 0.966 and fails.
    auto facing = [&] {
        // The part that turns: the model's "Model" object.
        const glm::quat model = rig.Holder("page-2").Model()->Find("Model")->GetTransform().Rotation();
        const glm::quat eye = camera->GetTransform().Rotation();
        return std::abs(glm::dot(model, eye)) > 0.999f;
    };
    rig.app.Run("frames 2");
    EXPECT_FALSE(facing());

    touch();
    EXPECT_TRUE(ShowUiPresenter::RotateToCamera());
    rig.app.Run("frames 2");
    EXPECT_TRUE(facing());

    rig.app.Run("ar remove page-2");
    GoHomeAndBack(rig);
    EXPECT_TRUE(ShowUiPresenter::RotateToCamera());
    // The flip button starts hidden in each visit; the flag is left as it was.
    EXPECT_FALSE(rig.FlipShown());
    rig.Confirm();
    // The facing lambda captured this variable by reference, so assigning it here makes the lambda
    // compare with the new visit's camera.
    camera = Find(rig.app, "Show/ARCamera").GetComponent<engine::Camera>();
    rig.Capture("page-2", "yaw 30 pitch -20");
    rig.app.Run("frames 2");
    EXPECT_TRUE(facing());
}

}  // namespace
