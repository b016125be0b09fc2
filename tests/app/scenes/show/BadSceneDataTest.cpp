/*
 * Runs the show scene on copies of the app's assets whose model table was edited to be faulty, and
 * checks that a fault is logged once while other targets still show. EditedAssets makes the copy
 * and applies the edit, and On points the app's options at it. Each test declares the copy before
 * the app, so it is there at start-up and is destroyed only after the app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenes/show/ShowSceneSupport.h"
#include "base/Files.h"
#include "support/TempDir.h"

namespace {

using namespace show_test;

// A copy of the app's assets with the model table edited.
struct EditedAssets {
    // Has to stay ahead of `path`: members are initialised in order of declaration, and `path` is
    // built from this directory.
    testing_support::TempDir dir;
    std::filesystem::path path;

    explicit EditedAssets(const std::function<void(nlohmann::json&)>& edit) : path(dir.Path() / "assets") {
        std::filesystem::copy(testing_support::TestEngine::AssetsPath(), path,
                              std::filesystem::copy_options::recursive);
        const auto table = path / "models" / "targets.json";
        auto json = nlohmann::json::parse(*base::Files::ReadAllText(table));
        edit(json);
        base::Files::WriteAllTextAtomic(table, json.dump(2));
    }
};

// The table without one target: its data set still holds it.
EditedAssets Without(const std::string& id) {
    // The constructor runs the edit before it returns, so capturing `id` by reference is enough.
    return EditedAssets([id](nlohmann::json& json) {
        auto& targets = json["targets"];
        for (auto it = targets.begin(); it != targets.end(); ++it)
            if ((*it)["id"] == id) {
                // Erasing invalidates the iterator, so the loop must end here.
                targets.erase(it);
                break;
            }
    });
}

app::HostOptions On(const std::filesystem::path& assets) {
    auto options = AppHarness::Defaults();
    options.assetsPath = assets;
    return options;
}

TEST(BadSceneData, ATargetTheSettingsDoNotListIsOneErrorLineAndTheRestWorks) {
    const auto assets = Without("page-5");
    testing_support::LogCapture log;
    AppHarness app(On(assets.path));
    scene_test::ReachHome(app);
    OpenShow(app);
    const std::string missing =
        "Error: The show settings have no model data for the target 'page-5': it will show nothing";
    EXPECT_EQ(log.Count(missing), 1);
    app.Run(std::string("tap ") + kConfirm);
    app.Run("frames 2");

    // The first error came from opening the scene; finding the target logs a second, different
    // one, and neither a countdown nor a hide may follow.
    app.Run("ar place page-5");
    app.Run("wait 1");
    EXPECT_EQ(
        log.Count("Error: The target 'page-5' was found but has no model data in the show settings; ignored"),
        1);
    auto model = scene_test::InScene<ShowModel>(app, "Show");
    EXPECT_TRUE(model->TrackedList().Items().empty());
    EXPECT_FALSE(log.Contains("SHOW COUNTDOWN: page-5"));
    app.Run("ar remove page-5");
    app.Run("frames 2");
    EXPECT_FALSE(log.Contains("HIDE MODEL: page-5"));

    app.Run("ar place page-2");
    app.Run("wait 5");
    auto* page = Get<vexo::common::ArManager>(app, "Show/ArManager").GetArModel("page-2");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->State(), States::Show);
}

TEST(BadSceneData, AModelWithoutItsShowEffectIsOneErrorLineAndTheSceneGoesOn) {
    // The effect belongs to the whole card kind, so page-2 is used below to show that another kind
    // still works.
    EditedAssets assets(
        [](nlohmann::json& json) { json["kinds"]["card"]["showEffect"] = "no-such-effect.json"; });
    testing_support::LogCapture log;
    AppHarness app(On(assets.path));
    scene_test::ReachHome(app);
    OpenShow(app);
    app.Run(std::string("tap ") + kConfirm);
    app.Run("frames 2");
    app.Run("ar place card-1");
    app.Run("wait 5");
    EXPECT_EQ(log.Count("Error: The target 'card-1' captured could not be shown"), 1);
    app.Run("ar remove card-1");
    app.Run("frames 2");
    // Removal still runs the hide for a card that failed to show, unlike a target without model
    // data.
    EXPECT_TRUE(log.Contains("HIDE MODEL: card-1"));
    app.Run("ar place page-2");
    app.Run("wait 5");
    auto* page = Get<vexo::common::ArManager>(app, "Show/ArManager").GetArModel("page-2");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->State(), States::Show);
}

}  // namespace
