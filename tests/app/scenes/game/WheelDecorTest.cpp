/*
 * Checks the wheel's decorations in a running app: the marquee's frames, and the glow that leads
 * from a finished game to the end screen. WheelRig passes the start view and waits until the wheel
 * is up, after which tests call the view or the glow directly instead of playing turns. Results
 * come from component state, sprite names and the signals sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/game/GameSceneSupport.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/WheelView.h"
#include "scenes/game/view/component/wheel/WheelFlash.h"
#include "scenes/game/view/component/wheel/WheelGlow.h"
#include "ui/GameEvents.h"
#include "ui/Image.h"

namespace {

using namespace game_test;
using vexo::scene::game::view::WheelView;
using vexo::scene::game::view::component::wheel::WheelFlash;
using vexo::scene::game::view::component::wheel::WheelGlow;
namespace signal = vexo::scene::game::signal;

struct WheelRig {
    AppHarness app;
    WheelRig() {
        OpenGame(app);
        app.Run("tap Game/Canvas/StartView/StartButton");
        app.Run("wait 1");
    }
    WheelView& View() { return Get<WheelView>(app, kWheel); }
    WheelFlash& Flash() { return Get<WheelFlash>(app, std::string(kWheel) + "/Wheel/Flash"); }
    WheelGlow& Glow() { return Get<WheelGlow>(app, std::string(kWheel) + "/Wheel/Glow"); }
};

TEST(WheelDecor, TheMarqueeRunsItsFramesWithThePlayPanelAndRestsOnFrameZeroWithTheCounter) {
    WheelRig rig;
    auto& flash = rig.Flash();
    // A set keeps each frame number once, so two seconds of play shrink to the distinct frames
    // shown; a 0 among them would mean the resting frame appeared.
    std::set<int> frames;
    for (int f = 0; f < 120; ++f) {
        rig.app.Run("frames 1");
        frames.insert(flash.Frame());
    }
    // Frames 1 to N - 1 follow each other; the resting frame does not show while it plays.
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Get<ui::Image>(rig.app, std::string(kWheel) + "/Wheel/Flash").SpriteName(),
              "game-marquee-" + std::to_string(flash.Frame()));
    rig.View().ShowScorePanel(false);
    rig.app.Run("wait 0.5");
    EXPECT_EQ(flash.Frame(), 0);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(Get<ui::Image>(rig.app, std::string(kWheel) + "/Wheel/Flash").SpriteName(), "game-marquee-0");
    rig.View().ShowPlayPanel(false);
    rig.app.Run("frames 2");
    EXPECT_TRUE(flash.IsPlaying());
    EXPECT_GE(flash.Frame(), 1);
}

TEST(WheelDecor, TheGlowPulsesForSixSecondsThenTheEndScreenFollows) {
    WheelRig rig;
    bool finished = false;
    // Subscribed before the glow starts, so its end can't be missed.
    auto sub = Bus(rig.app)->GetStream<signal::GameFinishedSignal>().Subscribe(
        [&](const signal::GameFinishedSignal&) { finished = true; });
    const double start = rig.app.Engine().GetTime().time();
    rig.View().ShowGlow();
    float highest = 0;
    double finishedAt = -1;
    StepUntil(
        rig.app,
        [&] {
            // Sampled on every step, because the pulse has faded back to zero by the time the glow
            // ends.
            highest = std::max(highest, rig.Glow().Alpha());
            // Written once, at the first step that sees the signal; if none comes it stays -1 and
            // the time check fails.
            if (finished && finishedAt < 0) finishedAt = rig.app.Engine().GetTime().time() - start;
            return finished;
        },
        8);
    EXPECT_NEAR(finishedAt, 6.0, 2.0 / 60);
    EXPECT_NEAR(highest, 1.0f, 0.01f);
    EXPECT_NEAR(rig.Glow().Alpha(), 0.0f, 1e-4f);
    rig.app.Run("wait 1");
    EXPECT_TRUE(Visible(rig.app, "Game/Canvas/EndView"));
    EXPECT_FALSE(Visible(rig.app, kWheel));
    // The lamps went out with the glow's start.
    for (int lamp = 0; lamp < 8; ++lamp)
        EXPECT_FLOAT_EQ(
            Get<ui::Image>(rig.app, std::string(kWheel) + "/Wheel/Ring/Lights/Lamp-" + std::to_string(lamp))
                .Color()
                .a,
            0.0f);
    sub.Dispose();
}

TEST(WheelDecor, AnInstantGlowStillReportsItsEndAndOnlyTheGlowsEventCounts) {
    WheelRig rig;
    int completed = 0;
    auto sub = rig.View().OnGlowCompleted().Subscribe([&](rx::Unit) { ++completed; });
    // The same names from other sources are ignored.
    ui::GameEventMessage::SendEvent("GlowCompleted", &Find(rig.app, kWheel));
    // An event with no source at all must be ignored as well.
    ui::GameEventMessage::SendEvent("GlowCompleted");
    EXPECT_EQ(completed, 0);
    rig.Glow().Show(true);
    // No frame runs between the call and this check, so an instant glow has to report its end from
    // within Show itself.
    EXPECT_EQ(completed, 1);
    sub.Dispose();
}

}  // namespace
