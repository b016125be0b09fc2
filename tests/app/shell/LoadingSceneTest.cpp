/*
 * Starts a scene change and steps the engine frame by frame, reading the loading screen's text and
 * bar from the printed tree until the target scene exists. The samples are then checked together
 * for start, agreement and steady growth.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "shell/core/SceneContext.h"
#include "shell/project/signal/ProjectSignals.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;

namespace {

// What the loading screen shows in one frame, read from the tree as a tester reads it.
struct Shown {
    std::string text;
    // Stays at -1 when no bar is found; such a frame fails later, since "-100%" would be needed as
    // its text.
    float fill = -1;
};

Shown Read(AppHarness& app) {
    // Kept in a named string because the match results point into it.
    const std::string tree = app.Tree("Loading");
    Shown shown;
    std::smatch m;
    if (std::regex_search(tree, m, std::regex(R"(Progress active "([^"]*)\")"))) shown.text = m[1];
    if (std::regex_search(tree, m, std::regex(R"(ProgressBar active .*fill=([0-9.]+))")))
        shown.fill = std::stof(m[1]);
    return shown;
}

}  // namespace

TEST(LoadingScene, ShowsZeroPercentFromItsFirstFrameAndFillsItsBarAsTheLoadAdvances) {
    AppHarness app;
    vexo::core::ProjectContext::Current().container->Resolve<di::SignalBus>()->Fire(
        vexo::project::signal::ChangeSceneSignal{"Locked"});
    std::vector<Shown> frames;
    // The limit of 600 steps ends a load that hangs; the assertion after the loop reports it.
    for (int i = 0; i < 600 && !app.Engine().Scenes().GetSceneByName("Locked"); ++i) {
        app.Engine().Step();
        if (app.Engine().Scenes().GetSceneByName("Loading")) frames.push_back(Read(app));
    }
    ASSERT_NE(app.Engine().Scenes().GetSceneByName("Locked"), nullptr);
    ASSERT_GE(frames.size(), 3u);

    EXPECT_EQ(frames.front().text, "0%") << "the first frame drawn";
    EXPECT_EQ(frames.front().fill, 0.0f);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // A fill of 0.375, for example, must read "38%".
        const Shown& f = frames[i];
        // The text and the bar tell the same progress.
        EXPECT_EQ(f.text, std::to_string(static_cast<int>(std::lround(f.fill * 100))) + "%");
        if (i > 0) {
            EXPECT_GE(f.fill, frames[i - 1].fill);
        }
    }
    EXPECT_GE(frames.back().fill, 0.9f) << "the bar fills as the load advances";
}
