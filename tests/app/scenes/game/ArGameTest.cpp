#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scenes/ScreenShot.h"
#include "app/scenes/game/GameSceneSupport.h"
#include "ar/common/ImageTargetManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/component/miniGame/ArGame.h"
#include "support/LogCapture.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/CameraVideo.h"
#include "ui/GameEvents.h"

namespace {

using namespace game_test;
using testing_support::LogCapture;
using vexo::scene::game::view::component::miniGame::ArGame;
namespace signal = vexo::scene::game::signal;

constexpr const char* kQuiz = "Game/Canvas/MiniGameView/ArGame";

// The game scene with a quiz opened on the bus; the book is placed through the console's `ar`
// verbs, as the camera would see it.
struct QuizRig {
    AppHarness app;
    std::vector<double> completed;
    std::vector<std::string> found;
    ui::GameEvents::ListenerId listener = 0;

    QuizRig() {
        OpenGame(app);
        listener = ui::GameEvents::AddListener([this](const ui::GameEventMessage& m) {
            if (m.eventName == "GameCompleted" && m.source.Get() == &Quiz().GameObject())
                completed.push_back(Now());
        });
        Get<vexo::common::ImageTargetManager>(app, "Game/ImageTargetManager")
            .OnFound()
            .Subscribe([this](const std::string& name) { found.push_back(name); });
    }
    ~QuizRig() { ui::GameEvents::RemoveListener(listener); }

    ArGame& Quiz() { return Get<ArGame>(app, kQuiz); }
    tracking::ArEngine& Ar() { return tracking::ArEngine::Of(app.Engine()); }
    bool CameraOn() { return Ar().Camera() && Ar().Camera()->Enabled(); }
    double Now() { return app.Engine().GetTime().time(); }
    float FeedbackY() { return Find(app, std::string(kQuiz) + "/Feedback").GetTransform().LocalPosition().y; }
    void Open(std::vector<std::string> answers = {"page-3"}) {
        Bus(app)->Fire(signal::OpenArGameSignal{10, std::move(answers)});
        app.Run("frames 2");
    }
    void Close() {
        Bus(app)->Fire(signal::CloseMiniGameSignal{});
        app.Run("frames 1");
    }
    // Places a target and steps until the quiz's loader reports it found.
    void Place(const std::string& target) {
        const auto before = found.size();
        app.Run("ar place " + target);
        ASSERT_TRUE(StepUntil(
            app, [&] { return found.size() > before; }, 1))
            << target;
    }
};

}  // namespace

TEST(ArGame, TheSceneKeepsTheCameraOffUntilAQuizOpensAndClosingSwitchesItOff) {
    QuizRig rig;
    EXPECT_FALSE(rig.CameraOn());
    rig.Open();
    EXPECT_TRUE(rig.CameraOn());
    EXPECT_TRUE(rig.Ar().Tracker().IsActive());
    EXPECT_EQ(rig.Ar().MaxSimultaneousImageTargets(), 1);
    EXPECT_EQ(rig.Ar().GetFocusMode(), tracking::FocusMode::ContinuousAuto);
    EXPECT_FLOAT_EQ(rig.Quiz().FeedbackOutY(), -2.0f * rig.app.Engine().GetScreen().Height());
    EXPECT_FLOAT_EQ(rig.FeedbackY(), rig.Quiz().FeedbackOutY());
    rig.Close();
    EXPECT_FALSE(rig.CameraOn());
}

// The quiz is played through the camera: around its question the screen shows what the camera
// films (here the table beside the page), as the wheel brings the quiz up.
TEST(ArGame, TheQuizShowsTheCamerasVideoBehindItsQuestion) {
    AppHarness app;
    OpenGame(app, 2);  // the first turn lands on the quiz
    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    app.Run("tap Game/Canvas/WheelView/PlayPanel/PlayButton");
    app.Run("wait 5");
    ASSERT_TRUE(Visible(app, kQuiz));
    app.Run("ar place page-5");
    app.Run("frames 3");
    const scene_test::ScreenShot screen(app);
    // Left of the page held at the default distance, between the question and the feedback.
    int table = 0, all = 0;
    const glm::vec4 expected = tracking::CameraVideo::kTableColor;
    for (int y = 250; y < 500; y += 5)
        for (int x = 20; x < 240; x += 5) {
            const auto c = screen.At(x, y);
            ++all;
            table += c && std::abs(c->r - expected.r) < 0.04f && std::abs(c->g - expected.g) < 0.04f &&
                     std::abs(c->b - expected.b) < 0.04f;
        }
    EXPECT_GT(static_cast<double>(table) / all, 0.95);
}

// An answer is right when it is the target's whole name, letter for letter: the quiz that asks for
// page 3 takes neither page 30 nor page 31.
TEST(ArGame, ATargetIsRightWhenItsWholeNameIsAnAnswerWithCaseSignificant) {
    struct Case {
        std::vector<std::string> answers;
        const char* target;
        bool right;
    };
    const std::vector<Case> cases{
        {{"page-3"}, "page-3", true},   {{"nope", "card-1"}, "card-1", true}, {{"page-3"}, "page-30", false},
        {{"page-3"}, "page-31", false}, {{"age-3"}, "page-3", false},         {{"card"}, "card-1", false},
        {{"Page-3"}, "page-3", false},  {{"page-3"}, "page-5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        QuizRig rig;
        rig.Open(c.answers);
        rig.Place(c.target);
        const double foundAt = rig.Now();
        rig.app.Run("wait 3");
        if (c.right) {
            ASSERT_EQ(rig.completed.size(), 1u);
            EXPECT_NEAR(rig.completed[0] - foundAt, 2.0, 0.05);
            EXPECT_FALSE(rig.Ar().Tracker().IsActive());
            EXPECT_FALSE(rig.Quiz().HasFeedback());
        } else {
            EXPECT_TRUE(rig.completed.empty());
            EXPECT_TRUE(rig.Quiz().HasFeedback());
            EXPECT_NEAR(rig.FeedbackY(), 0.0f + rig.app.Engine().GetScreen().Height() * 0.2f, 1.0f);
        }
    }
}

TEST(ArGame, ARightTargetReportedAgainIsJudgedOnceAndTheFrameOpensTheRightPopup) {
    QuizRig rig;
    rig.Open();
    rig.Place("page-3");
    rig.app.Run("ar status page-3 tracked");
    rig.app.Run("wait 3");
    EXPECT_EQ(rig.completed.size(), 1u);
    EXPECT_TRUE(Visible(rig.app, std::string(kPopups) + "/Right"));
}

TEST(ArGame, AWrongTargetSlidesThePanelInAndItsLossSlidesItOutSoTheQuizWaitsAgain) {
    QuizRig rig;
    rig.Open();
    const float shownY = rig.app.Engine().GetScreen().Height() * 0.2f;
    LogCapture log;
    rig.Place("page-5");
    rig.app.Run("wait 1");
    EXPECT_NEAR(rig.FeedbackY(), shownY, 1.0f);
    EXPECT_TRUE(log.Contains("False"));
    // While the panel is in, another target changes nothing, even the right one: it is heard,
    // not judged. (It is forced tracked beside page-5, which the one-target hint would hide.)
    rig.app.Run("ar place page-3 shift 0.3 0");
    rig.app.Run("ar status page-3 tracked");
    ASSERT_TRUE(StepUntil(
        rig.app, [&] { return !rig.found.empty() && rig.found.back() == "page-3"; }, 1));
    rig.app.Run("wait 3");
    EXPECT_TRUE(rig.completed.empty());
    EXPECT_TRUE(rig.Quiz().HasFeedback());
    EXPECT_TRUE(rig.Ar().Tracker().IsActive());
    EXPECT_NEAR(rig.FeedbackY(), shownY, 1.0f);
    EXPECT_EQ(log.Count("False"), 1);
    // Losing any target slides the panel out.
    rig.app.Run("ar remove page-3");
    rig.app.Run("wait 1");
    EXPECT_FLOAT_EQ(rig.FeedbackY(), rig.Quiz().FeedbackOutY());
    EXPECT_TRUE(log.Contains("True"));
    EXPECT_FALSE(rig.Quiz().HasFeedback());
    rig.app.Run("ar remove page-5");
    rig.app.Run("wait 1");
    // The same wrong page is judged again, then the right one completes.
    rig.Place("page-5");
    rig.app.Run("wait 1");
    EXPECT_TRUE(rig.Quiz().HasFeedback());
    rig.app.Run("ar remove page-5");
    rig.app.Run("wait 1");
    rig.Place("page-3");
    rig.app.Run("wait 2.5");
    EXPECT_EQ(rig.completed.size(), 1u);
}

TEST(ArGame, ALossBeforeThePanelIsInReversesTheSlideWithoutTheWrongClip) {
    QuizRig rig;
    rig.Open();
    LogCapture log;
    rig.Place("page-5");
    rig.app.Run("wait 0.2");
    const float partway = rig.FeedbackY();
    EXPECT_GT(partway, rig.Quiz().FeedbackOutY());
    rig.app.Run("ar remove page-5");
    rig.app.Run("wait 1");
    EXPECT_FALSE(log.Contains("False"));
    EXPECT_TRUE(log.Contains("True"));
    EXPECT_FLOAT_EQ(rig.FeedbackY(), rig.Quiz().FeedbackOutY());
    EXPECT_FALSE(rig.Quiz().HasFeedback());
}

// Leaving a quiz ends its wait: a right page found just before leaving pays nothing later.
TEST(ArGame, AQuizLeftDuringItsWaitNeverCompletes) {
    QuizRig rig;
    rig.Open();
    rig.Place("page-3");
    rig.app.Run("wait 1");
    rig.Close();
    rig.app.Run("wait 3");
    EXPECT_TRUE(rig.completed.empty());
    EXPECT_FALSE(Visible(rig.app, std::string(kPopups) + "/Right"));
    EXPECT_FALSE(rig.CameraOn());
}

// A quiz left while its panel was in does not carry the panel's state into the next one.
TEST(ArGame, TheNextQuizAfterOneLeftWithThePanelInHearsTargetsAtOnce) {
    QuizRig rig;
    rig.Open();
    rig.Place("page-5");
    rig.app.Run("wait 1");
    ASSERT_TRUE(rig.Quiz().HasFeedback());
    rig.Close();
    rig.app.Run("ar remove page-5");
    rig.Open();
    EXPECT_FALSE(rig.Quiz().HasFeedback());
    EXPECT_FLOAT_EQ(rig.FeedbackY(), rig.Quiz().FeedbackOutY());
    rig.Place("page-3");
    rig.app.Run("wait 2.5");
    EXPECT_EQ(rig.completed.size(), 1u);
}

TEST(ArGame, PauseStopsTheTrackerAndResumeStartsItAndListensAgain) {
    QuizRig rig;
    rig.Open();
    rig.Quiz().PauseGame();
    EXPECT_FALSE(rig.Ar().Tracker().IsActive());
    rig.app.Run("ar place page-3");
    rig.app.Run("wait 0.5");
    EXPECT_TRUE(rig.found.empty());
    // Resuming listens again beside the running subscriptions; the target is still judged once.
    rig.Quiz().ResumeGame();
    EXPECT_TRUE(rig.Ar().Tracker().IsActive());
    ASSERT_TRUE(StepUntil(
        rig.app, [&] { return !rig.found.empty(); }, 1));
    rig.app.Run("wait 2.5");
    EXPECT_EQ(rig.completed.size(), 1u);
}
