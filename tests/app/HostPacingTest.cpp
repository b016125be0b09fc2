#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;

// With --realtime, and without it while a worker's result waits for the next frame, the host
// keeps virtual time from running ahead of real time: after the first paced frame, which takes
// the reference, n more frames take at least n frame lengths of real time.
TEST(HostPacing, VirtualTimeDoesNotRunAheadOfRealTimeWhilePaced) {
    struct Case {
        std::string name;
        bool realtime;
        bool resultWaiting;
    };
    const std::vector<Case> cases{
        {"realtime", true, false}, {"a result waiting", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = AppHarness::Defaults();
        options.realtime = c.realtime;
        options.fps = 100;
        AppHarness app(options);
        auto& engine = app.Engine();
        const auto step = [&] {
            if (c.resultWaiting) engine.PostFromWorker([] {});
            app.Host().RunFrame();
        };
        const auto start = std::chrono::steady_clock::now();
        const double virtualStart = engine.GetTime().unscaledTime();
        step();  // the first paced frame takes the reference
        constexpr int frames = 10;
        for (int i = 0; i < frames; ++i) step();
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_NEAR(engine.GetTime().unscaledTime() - virtualStart, (frames + 1) * 0.01, 1e-6);
        EXPECT_GE(real, frames * 0.01);
    }
}
