#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "ui/Progressor.h"
#include "ui/SceneLoader.h"

using namespace ui;

TEST(SceneLoader, ReportsTheLoadsProgressEveryFrameUntilItIsDone) {
    testing_support::TestEngine t;
    t->Scenes().Register("Home", [](engine::Scene&) {});
    auto& loading = t->CreateObject("Loading");
    t->DontDestroyOnLoad(loading);
    auto& progressor = loading.AddComponent<Progressor>();
    auto& loader = loading.AddComponent<SceneLoader>();
    loader.SetProgressor(&progressor);
    std::vector<float> values;
    progressor.OnProgressChanged().Subscribe([&](float v) { values.push_back(v); });
    int completed = 0;
    loader.OnLoadCompleted().Subscribe([&](rx::Unit) { ++completed; });
    t.Step();

    auto op = loader.LoadSceneAsync("Home");
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_TRUE(t->StepUntil([&] { return op->IsDone(); }, 20));
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(progressor.Value(), 1.0f);
    ASSERT_GE(values.size(), 3u);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    EXPECT_NE(t->Scenes().GetSceneByName("Home"), nullptr);
    t.Step(3);
    EXPECT_EQ(completed, 1);
}

TEST(SceneLoader, AFailedLoadCompletesNothing) {
    testing_support::TestEngine t;
    testing_support::LogCapture log;
    auto& loader = t->CreateObject("Loading").AddComponent<SceneLoader>();
    int completed = 0;
    loader.OnLoadCompleted().Subscribe([&](rx::Unit) { ++completed; });
    auto op = loader.LoadSceneAsync("Nowhere");
    t.Step(3);
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.Contains("Nowhere"));
}
