/*
 * Checks that the page settings reach the container from settings/page.json and that a malformed
 * list is refused with a useful message. One test installs the assets the app is tested with and
 * walks through the whole page list. The other writes a small assets folder for each bad list with
 * WriteAssets and Entry, then expects Install to throw a SettingsError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Files.h"
#include "di/Container.h"
#include "engine/Prefab.h"
#include "os/DebugConsole.h"
#include "shell/installers/ProjectSettingsInstaller.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/so/SettingsAsset.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using testing_support::TempDir;
using testing_support::TestEngine;
using vexo::project::model::PageModel;

namespace {

// The container ends with this function, and the returned shared pointer keeps the settings alive.
// An exception from installing or resolving passes through to the caller.
std::shared_ptr<PageModel::Settings> Install(const std::filesystem::path& assets) {
    di::Container container;
    ProjectSettingsInstaller::InstallBindings(container, assets);
    return container.Resolve<PageModel::Settings>();
}

// An assets folder with the project and lock settings and the given page settings.
void WriteAssets(const std::filesystem::path& assets, const std::string& pageJson) {
    // The folder has to exist before the files are written. The project and lock settings are the
    // same in each case, so what differs between cases is page.json alone.
    std::filesystem::create_directories(assets / "settings");
    base::Files::WriteAllTextAtomic(assets / "settings" / "project.json",
                                    R"({"productNumber": "QL508", "defaultBookName": "Book",
                                        "useInGameDebugConsole": false, "inGameDebugConsolePrefab": ""})");
    base::Files::WriteAllTextAtomic(assets / "settings" / "lock.json",
                                    R"({"defaultUseMinutes": 30, "defaultLockMinutes": 30})");
    base::Files::WriteAllTextAtomic(assets / "settings" / "page.json", pageJson);
}

// The extra text stands in the middle of the object and must bring its own trailing comma, because
// hasModel follows it. Passing an empty string leaves canCapture out, which makes the missing flag
// case.
std::string Entry(const std::string& id, const std::string& extra = R"("canCapture": true,)") {
    return R"({"id": ")" + id + R"(", "isFrontCover": false, "isBackCover": false, )" + extra +
           R"( "hasModel": true})";
}

}  // namespace

TEST(PageSettings, TheBooksPageListRunsFromOneInOrderBetweenItsCovers) {
    TestEngine engine;
    engine::PrefabRegistry::Current().Register(os::DebugLogManager::Template());
    const auto settings = Install(TestEngine::AssetsPath());
    const auto& pages = settings->pageDataList;
    // Stops the test on a short list, so that front() below is not called on an empty one.
    ASSERT_GE(pages.size(), 30u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].id, std::to_string(i + 1));
        EXPECT_EQ(pages[i].isFrontCover, i == 0) << pages[i].id;
        EXPECT_EQ(pages[i].isBackCover, i + 1 == pages.size()) << pages[i].id;
        EXPECT_EQ(pages[i].record, nullptr);
        EXPECT_EQ(pages[i].picture, nullptr);
    }
    EXPECT_FALSE(pages.front().canCapture) << "the cover has no picture to make";
}

TEST(PageSettings, APageListTheModelCannotTrustIsRefused) {
    struct Case {
        const char* what;
        std::string json;
        const char* message;
    };
    // The message names the position in the list, counted from 1, and not the id found there: ids
    // 1 and 3 are reported as page 2, and a first id of 0 as page 1.
    const std::vector<Case> cases{
        {"an id out of order", R"({"pageDataList": [)" + Entry("1") + "," + Entry("3") + "]}", "page 2"},
        {"ids from zero", R"({"pageDataList": [)" + Entry("0") + "]}", "page 1"},
        {"a missing flag", R"({"pageDataList": [)" + Entry("1", "") + "]}", "canCapture"},
        {"no list", R"({"pageDataList": {"id": "1"}})", "pageDataList"},
        {"no field", R"({"pages": []})", "pageDataList"},
    };
    for (const auto& c : cases) {
        TestEngine engine;
        TempDir assets;
        WriteAssets(assets.Path(), c.json);
        // Reaching the line after Install means the list was accepted, which is the failure. An
        // exception of another type is not caught here, and GoogleTest reports it as a failure
        // too.
        try {
            Install(assets.Path());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const vexo::project::so::SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("page.json"), std::string::npos) << c.what;
        }
    }
}
