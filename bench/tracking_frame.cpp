// One frame of the AR tracker as every frame of an AR scene pays it: 30 targets of an active
// data set, 2 of them placed in front of the camera and tracked, the camera video not read.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "render/WorldRenderer.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"
#include "tracking/ImageTarget.h"
#include "tracking/PrintedBook.h"

namespace {

struct TrackedBook {
    TrackedBook() {
        t->CreateObject("ARCamera").AddComponent<tracking::ArCamera>();
        ar.Initialize();
        auto& set = ar.Tracker().CreateDataSet();
        if (!set.Load("VexoBook", tracking::StorageType::Assets)) throw std::runtime_error("no VexoBook");
        ar.Tracker().ActivateDataSet(set);
        ar.Tracker().Start();
        ar.SetMaxSimultaneousImageTargets(2);
        auto& book = tracking::PrintedBook::Of(t->GetDevice());
        tracking::Placement left, right;
        left.distance = right.distance = 0.6f;
        left.shift = {-0.13f, 0};
        right.shift = {0.13f, 0};
        right.yaw = 20;
        book.Place("page-2", {0.24f, 0.24f}, left);
        book.Place("page-3", {0.24f, 0.24f}, right);
        t.Step(2);
    }
    testing_support::TestEngine t;
    tracking::ArEngine& ar = tracking::ArEngine::Of(t.Engine());
};

void BM_TrackerFrame30Targets2Placed(benchmark::State& state) {
    TrackedBook scene;
    int tracked = 0;
    for (auto* target : scene.ar.Trackables())
        tracked += target->Status() == tracking::TrackableStatus::Tracked;
    if (scene.ar.Trackables().size() != 30 || tracked != 2)
        state.SkipWithError("not 30 targets with 2 tracked");
    for (auto _ : state) scene.ar.TrackFrame();
    if (render::WorldRenderer::Of(scene.t.Engine()).CameraDrawCount() != 0)
        state.SkipWithError("the video was drawn");
}
BENCHMARK(BM_TrackerFrame30Targets2Placed);

// The same inside a whole engine frame (every phase, nothing else in the scene).
void BM_EngineFrameWithTracker(benchmark::State& state) {
    TrackedBook scene;
    for (auto _ : state) scene.t.Step();
    if (render::WorldRenderer::Of(scene.t.Engine()).CameraDrawCount() != 0)
        state.SkipWithError("the video was drawn");
}
BENCHMARK(BM_EngineFrameWithTracker);

}  // namespace
