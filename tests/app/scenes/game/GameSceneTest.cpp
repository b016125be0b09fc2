/*
 * Checks the wheel game scene from its start screen through the wheel's timings, the popups and
 * the payment of hearts, on freshly built apps opened with OpenGame. Input goes in as console
 * commands, as signals on the scene's bus or as direct calls on a component; results are read back
 * from view visibility, label texts, signals and the engine's clock. Tests of the ring, its lamps
 * and the score panel first tap the start button and wait a second, because the wheel view is
 * hidden on entry. Times are compared within two or three frames at 60 a second, since a change is
 * seen only when a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game/GameSceneSupport.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/PopupView.h"
#include "scenes/game/view/component/miniGame/MemoryGame.h"
#include "scenes/game/view/component/wheel/ScorePanel.h"
#include "scenes/game/view/component/wheel/WheelItem.h"
#include "scenes/game/view/component/wheel/WheelLight.h"
#include "shell/project/ProjectPresenter.h"
#include "support/LogCapture.h"
#include "ui/GameEvents.h"
#include "ui/Text.h"

namespace {

using namespace game_test;
using testing_support::LogCapture;
using vexo::scene::game::view::ContentType;
using vexo::scene::game::view::component::wheel::ScorePanel;
using vexo::scene::game::view::component::wheel::WheelItem;
using vexo::scene::game::view::component::wheel::WheelLight;
namespace signal = vexo::scene::game::signal;

std::string Text(AppHarness& app, const std::string& path) {
    return Get<ui::Text>(app, path).GetText();
}

TEST(GameScene, EntryShowsTheStartScreenWithTheMaximumOnBothScreens) {
    AppHarness app;
    OpenGame(app);
    EXPECT_TRUE(Visible(app, "Game/Canvas/StartView"));
    EXPECT_FALSE(Visible(app, "Game/Canvas/EndView"));
    EXPECT_FALSE(Visible(app, kWheel));
    EXPECT_FALSE(Visible(app, "Game/Canvas/MiniGameView"));
    EXPECT_FALSE(Visible(app, kPopups));
    // Taken from the model rather than written out, so a changed maximum does not break the test;
    // both messages must contain that number, the end screen's already while it is hidden.
    const std::string max = std::to_string(Model(app)->MaxScore());
    EXPECT_NE(Text(app, "Game/Canvas/StartView/Message").find(max), std::string::npos);
    EXPECT_NE(Text(app, "Game/Canvas/EndView/Message").find(max), std::string::npos);

    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    EXPECT_FALSE(Visible(app, "Game/Canvas/StartView"));
    EXPECT_TRUE(Visible(app, kWheel));
    EXPECT_TRUE(Visible(app, std::string(kWheel) + "/PlayPanel"));
    EXPECT_FALSE(Visible(app, std::string(kWheel) + "/ScorePanel"));
    // The label is read while its panel is hidden: the score has to be set before the panel first
    // shows.
    EXPECT_EQ(Text(app, std::string(kWheel) + "/ScorePanel/Score"), "0");
}

TEST(GameScene, EveryHomeButtonLeavesForHome) {
    for (const char* button : {"Game/Canvas/StartView/HomeButton", "Game/Canvas/WheelView/HomeButton",
                               "Game/Canvas/EndView/HomeButton"}) {
        SCOPED_TRACE(button);
        AppHarness app;
        OpenGame(app);
        // Only the start view is up on entry, so the other two buttons need their view brought up
        // before the tap. The wheel view comes by way of the start button, the end view by firing
        // the finishing signal without playing a game.
        if (std::string(button).find("WheelView") != std::string::npos) {
            app.Run("tap Game/Canvas/StartView/StartButton");
            app.Run("wait 1");
        } else if (std::string(button).find("EndView") != std::string::npos) {
            Bus(app)->Fire<signal::GameFinishedSignal>();
            app.Run("wait 1");
        }
        app.Run("tap " + std::string(button));
        // Asks which scene is next instead of waiting for Home to load, so the check holds
        // straight after the tap.
        EXPECT_EQ(vexo::project::ProjectPresenter::NextSceneName(), std::optional<std::string>("Home"));
    }
}

// The light lands on the lamp of the step count after count × 0.075 s, a landing of 0.8 s and
// "WheelStopped" from the ring; the duration follows the count, not the distance from where the
// light rests.
TEST(GameScene, TheLightsTimingsFromTheStartAndFromALaterLamp) {
    AppHarness app;
    OpenGame(app);
    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    auto& ring = Get<WheelItem>(app, std::string(kWheel) + "/Wheel/Ring");
    std::vector<double> stopped;
    // Game events reach listeners from any source, so the name alone is not enough: only a stop
    // sent by this ring's own object is timed.
    const auto listener = ui::GameEvents::AddListener([&](const ui::GameEventMessage& m) {
        if (m.eventName == "WheelStopped" && m.source.Get() == &ring.GameObject())
            stopped.push_back(app.Engine().GetTime().time());
    });
    struct Case {
        int count;
        int landing;
    };
    // The landings are the counts modulo 8: 27 and 35 leave 3, 41 leaves 1. The spins follow each
    // other on one ring, so the second starts with the light on lamp 3. Were its 35 steps counted
    // from there, it would end on 38 modulo 8, lamp 6, and not on 3.
    const Case cases[] = {{27, 3}, {35, 3}, {41, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        stopped.clear();
        const double start = app.Engine().GetTime().time();
        ring.Spin(c.count);
        // If this call were taken, the light would end one lamp further on, 28 modulo 8 being 4,
        // or a second stop would be reported; the checks below catch both.
        ring.Spin(c.count + 1);  // ignored: a spin runs
        ASSERT_TRUE(StepUntil(
            app, [&] { return !stopped.empty(); }, 10));
        // For 27 steps this is 27 × 0.075 + 0.8 = 2.825 s, and for the longest spin, 41 steps,
        // 3.875 s, well inside the 10 s limit above.
        const double expected = c.count * WheelItem::StepSeconds + 0.8;
        EXPECT_NEAR(stopped.front() - start, expected, 3.0 / 60);
        EXPECT_EQ(ring.Index(), c.landing);
        EXPECT_FALSE(ring.Running());
        // A further second gives a late or repeated stop message the time to appear before the
        // count is checked.
        app.Run("wait 1");
        EXPECT_EQ(stopped.size(), 1u);
        EXPECT_FLOAT_EQ(ring.Light(c.landing)->Alpha(), 1.0f);
    }
    ui::GameEvents::RemoveListener(listener);
}

// Off starts inside On's callback, so the two times add up: lit after 0.15 s, dark again 0.25 s
// later, at 0.4 s from the start. The second time is allowed one more frame because it follows a
// second hand-over.
TEST(GameScene, ALampBlinksInFourTenthsOfASecond) {
    AppHarness app;
    OpenGame(app);
    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    auto& lamp = Get<WheelLight>(app, std::string(kWheel) + "/Wheel/Ring/Lights/Lamp-5");
    bool on = false, off = false;
    const double start = app.Engine().GetTime().time();
    double onAt = 0, offAt = 0;
    (void)lamp.On(false).Subscribe([&](const rx::Unit&) {
        on = true;
        onAt = app.Engine().GetTime().time();
        (void)lamp.Off(false).Subscribe([&](const rx::Unit&) {
            off = true;
            offAt = app.Engine().GetTime().time();
        });
    });
    ASSERT_TRUE(StepUntil(
        app, [&] { return off; }, 2));
    EXPECT_TRUE(on);
    EXPECT_NEAR(onAt - start, 0.15, 2.0 / 60);
    EXPECT_NEAR(offAt - start, 0.4, 3.0 / 60);
    EXPECT_FLOAT_EQ(lamp.Alpha(), 0.0f);
}

// Each popup's heart display, and its buttons wired by name.
TEST(GameScene, PopupsShowTheirHeartsAndTheirButtonsCloseThem) {
    // The heart value keeps its sign, while number and icons are what the player sees: -3 is shown
    // as "3" with three hearts. A null number marks the exit popup, which shows no hearts of its
    // own.
    struct Case {
        ContentType type;
        int heart;
        const char* popup;
        const char* button;
        int closes;  // -1: no CloseMiniGameSignal, else AddScore
        const char* number;
        int icons;
    };
    const Case cases[] = {
        {ContentType::Lucky, 2, "Lucky", "Continue", 1, "2", 2},
        {ContentType::Unlucky, -3, "Unlucky", "Continue", 1, "3", 3},
        {ContentType::Right, 4, "Right", "Continue", 1, "4", 4},
        {ContentType::Exit, -1, "Exit", "Yes", 0, nullptr, 0},
        {ContentType::Exit, -1, "Exit", "No", -1, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup + std::string("/") + c.button);
        AppHarness app;
        OpenGame(app);
        auto bus = Bus(app);
        // A display set before: the exit popup leaves it as it is.
        bus->Fire(signal::OpenPopupSignal{ContentType::Lucky, 5});
        // Five hearts is a count no case below uses, so anything left from this first popup can be
        // told from a new display. It is closed again before the case's own popup opens.
        app.Run("wait 1");
        app.Run(std::string("tap ") + kPopups + "/Lucky/Continue");
        app.Run("wait 1");
        std::vector<bool> closed;
        // Subscribed only after the first popup has closed, so that its closing signal is not
        // counted with the one under test.
        auto sub = bus->GetStream<signal::CloseMiniGameSignal>().Subscribe(
            [&](const signal::CloseMiniGameSignal& s) { closed.push_back(s.AddScore); });
        bus->Fire(signal::OpenPopupSignal{c.type, c.heart});
        app.Run("wait 1");
        const std::string popup = std::string(kPopups) + "/" + c.popup;
        EXPECT_TRUE(Visible(app, kPopups));
        for (const char* other : {"Lucky", "Unlucky", "Right", "Exit"})
            EXPECT_EQ(Visible(app, std::string(kPopups) + "/" + other), std::string(other) == c.popup)
                << other;
        // The exit popup leaves every display as the lucky popup set it.
        const std::string shows = c.number ? popup : std::string(kPopups) + "/Lucky";
        const std::string number = c.number ? c.number : "5";
        const int icons = c.number ? c.icons : 5;
        EXPECT_NE(Text(app, shows + "/Message").find(number), std::string::npos)
            << Text(app, shows + "/Message");
        // The hearts fill from the first: for 4, Heart-1 to Heart-4 are active and Heart-5 is not.
        // For the exit cases these are the hearts of the hidden lucky popup, all five still
        // active.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Find(app, shows + "/HeartContainer/Heart-" + std::to_string(i)).ActiveSelf(),
                      i <= icons)
                << i;
        app.Run("tap " + popup + "/" + c.button);
        app.Run("wait 1");
        EXPECT_FALSE(Visible(app, kPopups));
        // "No" only puts the popup away and the mini game goes on, so no signal may come. The
        // other buttons send exactly one, with AddScore true for "Continue" and false for the exit
        // popup's "Yes".
        if (c.closes < 0) {
            EXPECT_TRUE(closed.empty());
        } else {
            EXPECT_EQ(closed, std::vector<bool>{c.closes == 1});
        }
        sub.Dispose();
    }
}

TEST(GameScene, AContentTypeOutsideTheFourShowsNoPopup) {
    AppHarness app;
    OpenGame(app);
    auto& view = Get<vexo::scene::game::view::PopupView>(app, kPopups);
    // Called on the view itself, not through the bus, so that the exception reaches the test
    // directly.
    EXPECT_THROW(view.SetContent(static_cast<ContentType>(4), 1), std::out_of_range);
    for (const char* popup : {"Lucky", "Unlucky", "Right", "Exit"})
        EXPECT_FALSE(Visible(app, std::string(kPopups) + "/" + popup));
}

// The counter changes as each heart arrives and reports the number when the last has gone.
TEST(GameScene, TheCounterPaysHeartsOneByOne) {
    struct Case {
        int from;
        int count;
        std::vector<std::string> shown;
        int reported;
        double reportAfter;
    };
    // Hearts leave 0.3 s apart and the report comes 1.2 s after that: 2.1 s for three hearts, 1.8
    // s for two. Negative counts take the score below zero without a stop at 0, from 1 by -2 to
    // -1. A count of 0 changes no text but still reports the unchanged score, at once.
    const std::vector<Case> cases = {
        {10, 3, {"11", "12", "13"}, 13, 0.3 * 3 + 1.2},
        {1, -2, {"0", "-1"}, -1, 0.3 * 2 + 1.2},
        {4, 0, {}, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        AppHarness app;
        OpenGame(app);
        app.Run("tap Game/Canvas/StartView/StartButton");
        app.Run("wait 1");
        auto& panel = Get<ScorePanel>(app, std::string(kWheel) + "/ScorePanel");
        // The wheel view opens with the play panel up and the score panel hidden, so it is shown
        // by hand here.
        panel.Show(true);
        panel.SetScoreText(c.from);
        std::vector<std::string> shown;
        std::vector<int> reports;
        double reportedAt = -1;
        const double start = app.Engine().GetTime().time();
        LogCapture log;
        panel.AddHeart(2, c.count, [&](int score) {
            reports.push_back(score);
            reportedAt = app.Engine().GetTime().time() - start;
        });
        const std::string label = std::string(kWheel) + "/ScorePanel/Score";
        // The condition also does the sampling: it notes each new label text as the frames go by,
        // leaving out the starting number and repeats. Its result is not checked here, because a
        // payment that never reports leaves the reports empty and fails below.
        StepUntil(
            app,
            [&] {
                const std::string now = Text(app, label);
                if (now != std::to_string(c.from) && (shown.empty() || shown.back() != now))
                    shown.push_back(now);
                return !reports.empty();
            },
            5);
        // Stepping on after the first report shows that the callback runs once only.
        app.Run("wait 1");
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(reports, std::vector<int>{c.reported});
        EXPECT_NEAR(reportedAt, c.reportAfter, 2.0 / 60);
        // Every heart has gone again.
        EXPECT_EQ(Find(app, label).Parent()->FindChild("HeartContainer")->ChildCount(), 1);
        // The remaining count moves towards zero, so its step has the opposite sign to the count:
        // -1 when 3 hearts are paid, 1 when 2 are taken. With no hearts no such line is asked for.
        if (c.count != 0) {
            EXPECT_TRUE(log.Contains("count:0, step:" + std::to_string(c.count > 0 ? -1 : 1)));
        }
    }
}

TEST(GameScene, HeartsFlyBetweenTheSlotsPointAndTheCounterInsideTheScreen) {
    AppHarness app;
    OpenGame(app);
    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    auto& panel = Get<ScorePanel>(app, std::string(kWheel) + "/ScorePanel");
    panel.Show(true);
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        auto& container = Find(app, std::string(kWheel) + "/ScorePanel/HeartContainer");
        // SlotPoint is given in the heart container's own space and is turned into world space
        // here, to be compared with the marker object of the same index under Points.
        const glm::vec3 world = container.GetTransform().TransformPoint(panel.SlotPoint(slot));
        const auto expected = Find(app, std::string(kWheel) + "/ScorePanel/HeartContainer/Points")
                                  .GetChild(slot)
                                  .GetTransform()
                                  .Position();
        EXPECT_NEAR(world.x, expected.x, 1e-3);
        EXPECT_NEAR(world.y, expected.y, 1e-3);
        // The bounds are those of a 1280 by 720 screen, so no heart starts or ends out of sight.
        EXPECT_GE(world.x, 0);
        EXPECT_LE(world.x, 1280);
        EXPECT_GE(world.y, 0);
        EXPECT_LE(world.y, 720);
    }
    // The counter's end of the flight is converted in the same way and has to meet the score label
    // itself, so moving the label without that point fails here.
    const glm::vec3 counter = Find(app, std::string(kWheel) + "/ScorePanel/HeartContainer")
                                  .GetTransform()
                                  .TransformPoint(panel.CounterPoint());
    const glm::vec3 label = Find(app, std::string(kWheel) + "/ScorePanel/Score").GetTransform().Position();
    EXPECT_NEAR(counter.x, label.x, 1e-3);
    EXPECT_NEAR(counter.y, label.y, 1e-3);
}

}  // namespace
