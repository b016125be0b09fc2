/*
 * Takes the app to the start scene and checks what confirming the AR hint sets going: the AR
 * engine starts, the pages load, and the stored child lock decides between Home and Locked.
 * StartScene owns the harness and records the scene changes and lock times fired on the project
 * bus. After a restart its Reach must be called again, since the bus and the models are then
 * resolved from a new project context. The other tests cover the details logged once the pages
 * have loaded, and a start button pressed while the hint's action is waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "cloud/service/CloudService.h"
#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"
#include "support/AppHarness.h"
#include "support/LogCapture.h"
#include "tracking/ArEngine.h"

using testing_support::AppHarness;
using testing_support::LogCapture;
using vexo::project::model::PageModel;
using vexo::project::model::UserModel;
using vexo::project::service::CloudService;
namespace sig = vexo::project::signal;

namespace {

template <typename T>
std::shared_ptr<T> Project() {
    // Resolved from the context that is current now. A pointer taken before a restart belongs to
    // the earlier context, so callers resolve again afterwards.
    return vexo::core::ProjectContext::Current().container->Resolve<T>();
}

// The app on the start scene with the AR hint up, and every scene change and lock time it fires
// from then on.
struct StartScene {
    AppHarness app;
    std::vector<std::string> scenes;
    std::vector<std::string> times;
    // Declared last, so the subscriptions are destroyed first, before the vectors their callbacks
    // write to and before the app.
    rx::CompositeDisposable subs;

    StartScene() { Reach(); }
    // Waits for the start scene after a boot or a restart.
    void Reach() {
        // After a restart the old subscriptions point to the bus of the earlier run, so they are
        // dropped before new ones are made.
        subs.Clear();
        scenes.clear();
        app.Engine().StepUntil([this] { return app.Engine().Scenes().GetSceneByName("Start") != nullptr; },
                               1200);
        // The start scene loads while the splash is still fading; this second lets the splash go
        // and the hint come up before a test taps it.
        app.Run("wait 1");
        // Subscribing after the wait keeps the changes made during boot out of the record.
        auto bus = Project<di::SignalBus>();
        subs.Add(bus->GetStream<sig::ChangeSceneSignal>().Subscribe(
            [this](const sig::ChangeSceneSignal& s) { scenes.push_back(s.SceneName); }));
        subs.Add(bus->GetStream<sig::UpdateLockedTimeSignal>().Subscribe(
            [this](const sig::UpdateLockedTimeSignal& s) { times.push_back(s.TimeString); }));
    }
    void ConfirmHint() { app.Run("tap Popups/ArHint/Buttons/Ok"); }
    std::string ActiveScene() { return app.Engine().Scenes().ActiveScene()->Name(); }
};

}  // namespace

TEST(StartScene, ShowsTheVersionAndWaitsForTheHint) {
    StartScene s;
    EXPECT_NE(s.app.Tree("Start/Canvas/StartView/Version").find("\"Version 1.0.3\""), std::string::npos);
    EXPECT_FALSE(tracking::ArEngine::Current().IsInitialized()) << "the AR engine waits for the hint";
    EXPECT_TRUE(Project<PageModel>()->Pages().empty()) << "nor do the pages load before it";
    s.app.Run("wait 2");
    EXPECT_TRUE(s.scenes.empty());
}

TEST(StartScene, TheHintInitialisesTheArEngineLoadsThePagesAndDecidesTheLock) {
    using base::DateTime;
    using base::TimeSpan;
    struct Case {
        const char* what;
        bool activeLock;
        bool isLocked;
        // Used only when isLocked is set. 10 puts the unlock time ten minutes ahead, and -1 puts
        // it one minute in the past.
        double unlockInMinutes;
        const char* scene;
    };
    for (const Case c :
         {Case{"lock off", false, false, 0, "Home"}, Case{"lock on, counting use", true, false, 0, "Home"},
          Case{"in a lock period", true, true, 10, "Locked"},
          Case{"lock period over", true, true, -1, "Home"}}) {
        SCOPED_TRACE(c.what);
        StartScene s;
        LogCapture log;
        auto user = Project<UserModel>();
        user->SetActiveLock(c.activeLock);
        user->SetIsLocked(c.isLocked);
        if (c.isLocked) {
            // Twenty minutes ago, so the lock period has already begun in both cases and the
            // unlock time alone decides.
            user->SetLockedTime(DateTime::Now() - TimeSpan::FromMinutes(20));
            user->SetUnlockTime(DateTime::Now() + TimeSpan::FromMinutes(c.unlockInMinutes));
        }
        // What is stored survives a restart: the decision is taken from it.
        s.app.Run("restart");
        s.Reach();
        // The model is resolved again because the one above belongs to the run before the restart.
        user = Project<UserModel>();
        s.ConfirmHint();
        s.app.Run("wait 0.4");
        EXPECT_TRUE(s.scenes.empty()) << "the hint action waits half a second";
        EXPECT_FALSE(tracking::ArEngine::Current().IsInitialized());
        // With the earlier 0.4 s this makes 0.6 s, just past the half second that the action
        // waits.
        s.app.Run("wait 0.2");
        EXPECT_EQ(s.scenes, std::vector<std::string>{c.scene});
        EXPECT_TRUE(tracking::ArEngine::Current().IsInitialized());
        EXPECT_EQ(Project<PageModel>()->Pages().size(), 32u) << "the pages are loading";

        s.app.Run("wait 1.5");
        if (std::string(c.scene) == "Locked") {
            EXPECT_TRUE(user->IsLocked());
            ASSERT_FALSE(s.times.empty());
            // The unlock time was set ten minutes ahead and a few seconds have passed since, so
            // the remaining time should read 00:09:50 to 00:09:59. rfind with position 0 makes
            // this a test of the beginning of the text.
            EXPECT_EQ(s.times.back().rfind("00:09:5", 0), 0u) << s.times.back();
            EXPECT_EQ(s.ActiveScene(), "Locked");
        } else {
            EXPECT_FALSE(user->IsLocked());
            // With no lock period running, the unlock time is put at the earliest date and the
            // locked time at the latest. A fresh install differs: there both are at the latest.
            EXPECT_EQ(user->UnlockTime(), DateTime::MinValue);
            EXPECT_EQ(user->LockedTime(), DateTime::MaxValue);
            // Time in use is counted only when the lock is active, and it starts from the default
            // of 30 minutes.
            EXPECT_EQ(log.Count("APP使用時間: 00:30:00"), c.activeLock ? 1 : 0)
                << "the use count starts from full";
        }
    }
}

TEST(StartScene, OnceThePagesHaveLoadedTheDetailsAndPagesAreLogged) {
    StartScene s;
    LogCapture log;
    // Set before the hint is confirmed, so that the details logged later show the child lock as
    // on.
    Project<UserModel>()->SetActiveLock(true);
    s.ConfirmHint();
    // The line for page 32 is the last one expected, so once it is there the lines before it can
    // be checked without a fixed wait.
    ASSERT_TRUE(s.app.Engine().StepUntil([&] { return log.Contains("index: 32,"); }, 300));
    const std::vector<std::string> expected{"records: 32",
                                            "pictures: 32",
                                            "程式名稱:Vexo Magic Book",
                                            "程式版本:1.0.3",
                                            "產品編號:QL508",
                                            "預設語系:" + Project<UserModel>()->DefaultLanguage(),
                                            "預設網域:" + CloudService::CurrentDomain().ToString(),
                                            "是否開啟兒童鎖:True",
                                            "Microphone.device: ",
                                            "麥克風設備:True",
                                            "index: 1, picture:, record:",
                                            "index: 32, picture:, record:"};
    // The mark rises with each line found, so a line that is missing or out of order fails at its
    // own text.
    int last = -1;
    for (const auto& line : expected) {
        const int at = log.IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    const auto region = CloudService::CurrentDomain();
    EXPECT_EQ(region.Language, Project<UserModel>()->DefaultLanguage())
        << "the region of the stored language";
    EXPECT_EQ(log.Count("預設網域:"), 1);
    EXPECT_FALSE(log.Contains(region.Secret)) << "the region's text leaves the client secret out";
    EXPECT_EQ(log.Count("程式名稱:"), 1);
}

TEST(StartScene, TheStartButtonThenTheHintLoadTheSceneNamedLast) {
    StartScene s;
    LogCapture log;
    auto user = Project<UserModel>();
    // A lock with five minutes left makes the hint choose Locked, which differs from the button's
    // Home and so shows which of the two came last.
    user->SetActiveLock(true);
    user->SetIsLocked(true);
    user->SetUnlockTime(base::DateTime::Now() + base::TimeSpan::FromMinutes(5));
    s.ConfirmHint();
    s.app.Run("wait 0.35");  // the hint popup has gone; its action is still waiting
    s.app.Run("tap Start/Canvas/StartView/StartButton");
    s.app.Run("wait 3");
    // Both signals were fired, but the transition begun for Home had not yet read its target when
    // Locked replaced it. That is why the log below holds one scene change.
    EXPECT_EQ(s.scenes, (std::vector<std::string>{"Home", "Locked"}));
    EXPECT_EQ(log.Count("NEXT SCENE: "), 1);
    EXPECT_TRUE(log.Contains("NEXT SCENE: Locked"));
    EXPECT_EQ(s.ActiveScene(), "Locked");
}

TEST(StartScene, PagesThatFinishAfterTheSceneHasGoneLogNoDetails) {
    StartScene s;
    LogCapture log;
    s.app.Run("wait 0.5");
    // The start scene is left before its pages load; they finish once it has gone.
    s.app.Run("scene Locked");
    s.app.Run("wait 3");
    ASSERT_EQ(s.ActiveScene(), "Locked");
    // Started by hand, because the hint that normally starts the loading was left unconfirmed in
    // the scene that has gone.
    Project<PageModel>()->Init();
    s.app.Run("wait 1");
    // This line is written even without the start scene, so the missing details below are due to
    // the scene and not to a failed load.
    EXPECT_TRUE(log.Contains("records: 32")) << "the pages loaded";
    EXPECT_FALSE(log.Contains("程式名稱:"));
    EXPECT_FALSE(log.Contains("index: 1,"));
}
