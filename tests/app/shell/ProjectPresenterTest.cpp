/*
 * Boots a whole app for each test and checks how it answers scene-change signals, the back key,
 * focus, pause and quit events, and presses in the console's hidden corner; the loading percentage
 * is checked on its own. The scene tests build the harness, start a log capture, fire a signal on
 * the project bus, let app time run, then read popup counts, the active scene and the logged
 * lines. The harness has to exist before a signal is fired, because the bus comes from the current
 * project context. A capture starts after boot, so its counts cover the steps of the test.
 */
#include <gtest/gtest.h>

#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "shell/core/SceneContext.h"
#include "shell/project/ProjectPresenter.h"
#include "shell/project/signal/ProjectSignals.h"
#include "shell/project/view/LoadingView.h"
#include "support/AppHarness.h"
#include "support/LogCapture.h"
#include "ui/EventSystem.h"
#include "ui/PopupDatabase.h"
#include "ui/UIPopup.h"

using testing_support::AppHarness;
using testing_support::LogCapture;
using vexo::project::ProjectPresenter;
using vexo::project::signal::ChangeSceneSignal;

namespace {

// The bus is looked up on each call, so the signal goes to the project context that is current at
// that moment.
void Fire(const std::string& scene) {
    vexo::core::ProjectContext::Current().container->Resolve<di::SignalBus>()->Fire(ChangeSceneSignal{scene});
}

std::string ActiveSceneName(engine::Engine& e) {
    auto* s = e.Scenes().ActiveScene();
    // With no active scene the name is empty, so a comparison fails as a plain mismatch instead of
    // following a null pointer.
    return s ? s->Name() : "";
}

}  // namespace

TEST(SceneChange, TwoSignalsBeforeTheTransitionHasShownLoadTheLastOnce) {
    AppHarness app;
    LogCapture log;
    Fire("Home");
    // No frame runs between the two signals: the popup is already counted, but the name can still
    // be replaced.
    Fire("Locked");
    EXPECT_EQ(app.PopupCount("Transition"), 1);
    app.Run("wait 3");
    EXPECT_EQ(log.Count("NEXT SCENE: "), 1);
    EXPECT_TRUE(log.Contains("NEXT SCENE: Locked"));
    EXPECT_EQ(ActiveSceneName(app.Engine()), "Locked");
    EXPECT_EQ(app.PopupCount("Transition"), 0) << "the popup is destroyed once hidden";
}

TEST(SceneChange, ASignalWhileThePopupHidesChangesOnlyTheName) {
    AppHarness app;
    LogCapture log;
    Fire("Locked");
    // Run until "Loading" has started: the transition popup is still hiding.
    ASSERT_TRUE(app.Engine().StepUntil([&] { return log.Contains("NEXT SCENE: Locked"); }, 600));
    // The popup must still exist here, or the next signal would start a second transition.
    ASSERT_EQ(app.PopupCount("Transition"), 1);
    Fire("Start");
    // The new name is stored although the running transition has already read the old one. An
    // unset name becomes an empty string and fails the comparison.
    EXPECT_EQ(ProjectPresenter::NextSceneName().value_or(""), "Start");
    app.Run("wait 3");
    EXPECT_EQ(app.PopupCount("Transition"), 0);
    EXPECT_EQ(log.Count("NEXT SCENE: "), 1) << "no second transition";
    EXPECT_EQ(ActiveSceneName(app.Engine()), "Locked");
}

TEST(SceneChange, ASignalAfterThePopupIsGoneStartsAFullSecondTransition) {
    AppHarness app;
    LogCapture log;
    Fire("Locked");
    app.Run("wait 3");
    Fire("Start");
    app.Run("wait 3");
    EXPECT_EQ(log.Count("NEXT SCENE: "), 2);
    EXPECT_EQ(ActiveSceneName(app.Engine()), "Start");
}

TEST(SceneChange, AnUnknownSceneLeavesTheLoadingSceneAndALaterChangeStillWorks) {
    AppHarness app;
    LogCapture log;
    // Fired as a scene's button would (the console refuses a name no scene carries).
    app.Host().App().ChangeScene("Nowhere");
    app.Run("wait 3");
    EXPECT_EQ(log.Count("Error: Scene 'Nowhere'"), 1);
    // The transition enters Loading before the target is looked up, so a failed lookup leaves that
    // scene active.
    EXPECT_EQ(ActiveSceneName(app.Engine()), "Loading");
    app.Run("scene Locked");
    app.Run("wait 3");
    EXPECT_EQ(ActiveSceneName(app.Engine()), "Locked");
}

TEST(BackKey, ShowsOneQuitPopupAndNothingDuringATransition) {
    AppHarness app;
    app.Run("key back");
    // The second press comes with no frame in between, so the first popup has to count at once.
    app.Run("key back");
    EXPECT_EQ(app.PopupCount("Quit"), 1);
    app.Run("wait 1");
    app.Run("tap Popups/Quit/Buttons/No");
    app.Run("wait 1");
    EXPECT_EQ(app.PopupCount("Quit"), 0);
    app.Run("key back");
    EXPECT_EQ(app.PopupCount("Quit"), 1) << "the back key works again once the popup is gone";
    app.Run("wait 1");
    // This popup must be gone before the transition starts, or the zero below would not show that
    // the key was ignored.
    app.Run("tap Popups/Quit/Buttons/No");
    app.Run("wait 1");
    Fire("Locked");
    app.Run("key back");
    EXPECT_EQ(app.PopupCount("Quit"), 0) << "ignored while the transition popup exists";
}

TEST(BackKey, TheQuitPopupsFirstButtonQuitsAndStaysUp) {
    AppHarness app;
    LogCapture log;
    app.Run("key back");
    app.Run("wait 1");
    app.Run("tap Popups/Quit/Buttons/Yes");
    app.Run("frames 2");
    EXPECT_TRUE(app.Engine().App().IsQuitRequested());
    // Quitting is a request that the engine records; unlike the No button, this one does not take
    // the popup down.
    EXPECT_EQ(app.PopupCount("Quit"), 1);
}

TEST(LoadingView, ProgressShowsRoundedPercentsHalvesToEven) {
    struct Case {
        float progress;
        int percent;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even 12
    // and 38. 0.57f lies just below 0.57, so cutting off the fraction instead of rounding could
    // give 56.
    for (const Case c : {Case{0.125f, 12}, Case{0.375f, 38}, Case{1.0f, 100}, Case{0.0f, 0}, Case{0.57f, 57},
                         Case{0.9f, 90}})
        EXPECT_EQ(vexo::project::view::LoadingView::Percent(c.progress), c.percent) << c.progress;
}

TEST(AppEvents, FocusPauseAndQuitAreLogged) {
    AppHarness app;
    LogCapture log;
    app.Run("focus lost");
    app.Run("focus gained");
    app.Run("pause on");
    app.Run("pause off");
    app.Host().Shutdown();
    const std::vector<std::string> expected{
        "ApplicationFocusHandler, hasFocus: False", "ApplicationFocusHandler, hasFocus: True",
        "ApplicationPauseHandler, isPause: True", "ApplicationPauseHandler, isPause: False",
        "ApplicationQuitHandler"};
    // Each line must stand later in the log than the one before. Starting at -1 lets the first
    // line be at index 0, while a line that is not found fails.
    int last = -1;
    for (const auto& line : expected) {
        const int at = log.IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    EXPECT_EQ(log.Count("ApplicationQuitHandler"), 1);
}

TEST(AppEvents, RegainingFocusClearsAStuckSelectionAfterATenthOfASecond) {
    AppHarness app;
    auto& events = ui::EventSystem::Instance();
    auto* button = app.Engine().Scenes().ActiveScene()->RootObjects().front();
    events.SetSelectedObject(button);
    app.Run("focus gained");
    EXPECT_EQ(events.SelectedObject(), button);
    // Half of the delay has passed here; the next wait brings the total to 0.15 s, past the tenth
    // of a second.
    app.Run("wait 0.05");
    EXPECT_EQ(events.SelectedObject(), button);
    app.Run("wait 0.1");
    EXPECT_EQ(events.SelectedObject(), nullptr);
}

namespace {
// Taps the bottom-left corner `presses` times, `gapFrames` frames apart, with one longer pause.
void TapCorner(AppHarness& app, int presses, int gapFrames, int pauseAfter = -1) {
    for (int i = 0; i < presses; ++i) {
        app.Run("touch down 0 5 5");
        app.Run("touch up 0 5 5");
        app.Run("frames " + std::to_string(gapFrames));
        // The pause is counted from one, so the default of -1 matches no press.
        if (i + 1 == pauseAfter) app.Run("wait 0.4");
    }
    app.Run("wait 0.5");
}
bool ConsoleShown(AppHarness& app) {
    // The state is read from the text of the object tree, so this depends on how the tree prints
    // an enabled canvas.
    return app.Tree("IngameDebugConsole").find("canvas enabled=True") != std::string::npos;
}
}  // namespace

TEST(DebugConsole, TenQuickPressesInTheHotCornerToggleTheConsole) {
    struct Case {
        int presses;
        int pauseAfter;
        bool toggles;
    };
    // A pause after the fifth press splits ten presses into two runs of five, and neither is long
    // enough. Twelve presses toggle once: the two left over do not hide the console again.
    for (const Case c : {Case{10, -1, true}, Case{9, -1, false}, Case{10, 5, false}, Case{12, -1, true}}) {
        // A new app for each case keeps presses from one case out of the count of the next.
        AppHarness app;
        ASSERT_FALSE(ConsoleShown(app)) << "a release build starts with the console hidden";
        TapCorner(app, c.presses, 5, c.pauseAfter);
        EXPECT_EQ(ConsoleShown(app), c.toggles) << c.presses << " presses, pause after " << c.pauseAfter;
    }
}

TEST(DebugConsole, ADebugBuildStartsWithTheConsoleShown) {
    auto options = AppHarness::Defaults();
    options.debugBuild = true;
    AppHarness app(options);
    EXPECT_TRUE(ConsoleShown(app));
}
