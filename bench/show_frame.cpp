// The show scene's costs: one frame with a page's coloured model shown on its target, the HUD
// up and the screen not read (what every frame pays), and one full screen render at 1280 x 720
// with the camera image, that model and the HUD with its texts (what a screenshot pays).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "BenchEngine.h"
#include "app/Console.h"
#include "app/Host.h"
#include "app/HostOptions.h"
#include "app/SessionLine.h"
#include "ar/common/ArManager.h"
#include "ar/common/ArModelBehaviour.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "render/Screen.h"
#include "render/WorldRenderer.h"

namespace {

using bench_support::AssetsPath;
using bench_support::DataFolder;

// The app in the show scene at 1280 x 720, past the tip, page 2 coloured in, captured and shown.
struct ShownPage {
    DataFolder data;
    std::unique_ptr<app::Host> host;
    std::ostringstream out, err;
    std::unique_ptr<app::Console> console;

    ShownPage() {
        base::Log::SetStdout(false);
        app::HostOptions options;
        options.dataPath = data.Path();
        options.assetsPath = AssetsPath();
        host = std::make_unique<app::Host>(options);
        host->Boot();
        console = std::make_unique<app::Console>(*host, out, err);
        const std::string painting = (options.assetsPath / "book" / "page-3.png").string();
        const std::vector<std::string> lines{"wait 5",
                                             "tap Popups/ArHint/Buttons/Ok",
                                             "until-log \"NEXT SCENE: Home\" 10",
                                             "wait 2",
                                             "tap Home/Canvas/HomeView/Wheel/Button-Show",
                                             "until-log \"NEXT SCENE: Show\" 10",
                                             "wait 2",
                                             "tap Show/Canvas/TipView/Panel/ConfirmButton",
                                             "wait 1",
                                             "ar paint page-2 \"" + painting + "\"",
                                             "ar place page-2",
                                             "until-log \"ShowModel() ... name: page-2\" 6",
                                             "wait 1"};
        for (const std::string& line : lines) console->Execute(app::SplitSessionLine(line));
    }
    ~ShownPage() { host->Shutdown(); }

    engine::Engine& Engine() { return host->Engine(); }
    bool ModelShown() {
        auto* root = Engine().Scenes().GetSceneByName("Show")->FindRoot("ArManager");
        auto* manager = root ? root->GetComponent<vexo::common::ArManager>() : nullptr;
        auto* page = manager ? manager->GetArModel("page-2") : nullptr;
        return page && page->State() == vexo::common::ArModelBehaviour::States::Show;
    }
};

// Makes the scene in place (it is not movable: the console holds its streams); false, with the
// benchmark skipped and why, when it cannot be made.
bool MakeShownPage(std::optional<ShownPage>& scene, benchmark::State& state) {
    try {
        scene.emplace();
        return true;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
}

void BM_ShowSceneFrameWithAModelShown(benchmark::State& state) {
    std::optional<ShownPage> scene;
    if (!MakeShownPage(scene, state)) return;
    if (!scene->ModelShown()) {
        state.SkipWithError("the page's model is not shown");
        return;
    }
    auto& screen = render::Screen::Of(scene->Engine());
    const int draws = screen.DrawCount();
    for (auto _ : state) scene->Engine().StepFrames(1);
    if (screen.DrawCount() != draws) state.SkipWithError("the screen was drawn");
    if (!scene->ModelShown()) state.SkipWithError("the page's model went");
}
BENCHMARK(BM_ShowSceneFrameWithAModelShown)->Unit(benchmark::kMicrosecond);

void BM_ShowSceneScreenRender1280x720(benchmark::State& state) {
    std::optional<ShownPage> scene;
    if (!MakeShownPage(scene, state)) return;
    auto& screen = render::Screen::Of(scene->Engine());
    if (!scene->ModelShown() || scene->Engine().GetScreen().Width() != 1280 ||
        scene->Engine().GetScreen().Height() != 720) {
        state.SkipWithError("not the shown page on a 1280 x 720 screen");
        return;
    }
    for (auto _ : state) screen.DrawNow();
}
BENCHMARK(BM_ShowSceneScreenRender1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
