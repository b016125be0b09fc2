/*
 * Follows the app from boot through the splash to the start scene, and checks the permission
 * requester on its own in a bare engine. On the splash road the data set files are copied where
 * the platform needs it, one a frame, then the permissions are checked in a fixed order, a counter
 * runs to 100, and the start scene loads under the fading splash. A missing file or a denied
 * permission stops that chain, and the tests check what stays on screen. Progress is read from log
 * lines, so their texts and order are part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "os/AppSettingsPage.h"
#include "os/DeviceSettings.h"
#include "os/SystemDialog.h"
#include "shell/project/PermissionRequester.h"
#include "support/AppHarness.h"
#include "support/FileConditions.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "tasks/Task.h"
#include "ui/PopupDatabase.h"

using testing_support::AppHarness;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// Log lines with the frame in which each was written.
class FrameLog {
public:
    FrameLog()
        : _sink([this](base::LogType type, const std::string& line) {
              // Trace lines are left out, so FrameOf cannot find them.
              if (type == base::LogType::Trace) return;
              auto* e = engine::Engine::TryCurrent();
              // A line written while no engine is current gets frame -1, the same value that
              // FrameOf returns when nothing matches.
              _lines.emplace_back(e ? e->GetTime().frameCount() : -1, base::Log::Decorate(type, line));
          }) {}
    // The frame of the first line holding `text`, or -1.
    long FrameOf(const std::string& text) const {
        // Lines are kept in the order written, so the first match is the earliest one. The search
        // is for a substring, so the text should be specific enough to fit one line.
        for (const auto& [frame, line] : _lines)
            if (line.find(text) != std::string::npos) return frame;
        return -1;
    }

private:
    // Declared before the sink, so the list exists before the first line can arrive and is
    // destroyed after the sink has gone.
    std::vector<std::pair<long, std::string>> _lines;
    base::ScopedLogSink _sink;
};

bool Loaded(engine::Engine& e, const std::string& scene) {
    // Being loaded is not the same as being active: during the fade both Splash and Start are
    // loaded.
    return e.Scenes().GetSceneByName(scene) != nullptr;
}

// The checks in the order they run. The tests append True or False, so each text keeps its
// trailing space.
const std::vector<std::string> kCheckLines{
    "相機權限: ", "麥克風權權限: ", "相簿讀取權限: ", "相簿儲存權限: "};
// In copy order, each .dat directly before its .xml. VexoCards.xml is sixth, so five files come
// before it.
const std::vector<std::string> kDataSetFiles{"VexoBook.dat",     "VexoBook.xml",    "VexoBook-cn.dat",
                                             "VexoBook-cn.xml",  "VexoCards.dat",   "VexoCards.xml",
                                             "VexoCards-cn.dat", "VexoCards-cn.xml"};

app::HostOptions On(engine::RuntimePlatform platform) {
    auto options = AppHarness::Defaults();
    options.platform = platform;
    return options;
}

}  // namespace

TEST(Splash, EveryRoadWithEverythingGrantedReachesTheStartScene) {
    struct Case {
        engine::RuntimePlatform platform;
        int copiedFiles;
    };
    for (const Case c :
         {Case{engine::RuntimePlatform::Android, 8}, Case{engine::RuntimePlatform::IPhonePlayer, 0},
          Case{engine::RuntimePlatform::Desktop, 0}}) {
        const char* road = engine::ToString(c.platform);
        AppHarness app(On(c.platform));
        LogCapture log;
        FrameLog frames;
        // Stays at -1 until the start scene loads, which the assertion below uses to tell that it
        // never did.
        long startBuilt = -1;
        auto sub = app.Engine().Scenes().OnSceneLoaded().Subscribe([&](engine::Scene* s) {
            if (s->Name() == "Start") startBuilt = app.Engine().GetTime().frameCount();
        });
        app.Run("wait 5");

        EXPECT_EQ(log.Count("File successfully saved at: "), c.copiedFiles) << road;
        // The folder is made only where files are copied into it, so on the other platforms it
        // must be absent.
        EXPECT_EQ(std::filesystem::exists(app.DataPath() / "ArData"), c.copiedFiles > 0) << road;
        int last = -1;
        for (const auto& check : kCheckLines) {
            const int at = log.IndexOf(check + "True");
            EXPECT_GT(at, last) << road << ": " << check;
            // Moving the mark forward makes the loop check the order of the lines as well as their
            // presence.
            last = at;
        }
        EXPECT_TRUE(log.Contains("相機: Camera 0")) << road;
        EXPECT_EQ(os::SystemDialog::ShownCount(), 0) << road << ": nothing to ask";
        EXPECT_EQ(app.PopupCount("Permission"), 0) << road;
        ASSERT_GE(startBuilt, 0) << road;
        // The last permission line marks the start of the counter. If it is logged in frame 40,
        // for example, the start scene may load in frame 140 at the earliest.
        EXPECT_GE(startBuilt - frames.FrameOf("相簿儲存權限: True"), 100)
            << road << ": the counter runs to 100, one step a frame";
        EXPECT_FALSE(Loaded(app.Engine(), "Splash")) << road << ": the splash unloads itself";
        EXPECT_EQ(app.PopupCount("ArHint"), 1) << road;
        // The callback writes to startBuilt, which is destroyed before the harness, so it must not
        // outlive this pass of the loop.
        sub.Dispose();
    }
}

TEST(Splash, TheSplashFadesOutOverTheStartSceneBeforeItUnloads) {
    AppHarness app;
    // Stepping stops at the first frame in which the start scene is loaded; a fixed wait could run
    // past the short time in which both scenes exist.
    ASSERT_TRUE(app.Engine().StepUntil([&] { return Loaded(app.Engine(), "Start"); }, 600));
    ASSERT_TRUE(Loaded(app.Engine(), "Splash")) << "both are loaded while the splash fades";
    app.Run("wait 0.5");
    // After half a second the view is hidden and inactive but still in the tree, so its scene has
    // not been unloaded yet.
    EXPECT_NE(app.Tree("Splash/Canvas/SplashView").find("SplashView inactive Hidden"), std::string::npos);
    app.Run("wait 1");
    EXPECT_FALSE(Loaded(app.Engine(), "Splash"));
    EXPECT_EQ(app.Engine().Scenes().ActiveScene()->Name(), "Start");
}

TEST(Splash, ADeniedCameraKeepsThePermissionPopupUntilTheUserComesBackWithIt) {
    // Both runs take the same steps up to the settings page; the one difference is whether the
    // permission is granted before the user returns.
    for (const bool grantInSettings : {true, false}) {
        SCOPED_TRACE(grantInSettings ? "granted in the settings" : "still denied");
        AppHarness app;
        LogCapture log;
        // Set before any app time is run, so the first check already meets the denial.
        os::DeviceSettings::Of(app.Host().Device()).Deny(os::Permission::Camera);
        app.Run("wait 4");
        EXPECT_TRUE(log.Contains("相機權限: False"));
        // A denied camera does not cut the round short: the permissions after it are still checked
        // and logged.
        EXPECT_TRUE(log.Contains("麥克風權權限: True"));
        EXPECT_EQ(os::SystemDialog::ShownCount(), 1);
        ASSERT_EQ(app.PopupCount("Permission"), 1);
        EXPECT_FALSE(Loaded(app.Engine(), "Start"));

        app.Run("tap Popups/Permission/Buttons/Settings");
        app.Run("wait 1");
        EXPECT_EQ(os::AppSettingsPage::OpenCount(), 1);
        EXPECT_TRUE(log.Contains("開啟設定畫面"));
        EXPECT_EQ(app.PopupCount("Permission"), 1) << "the button leaves the popup up";
        EXPECT_EQ(log.Count("檢查相機權限"), 1) << "nothing is checked while the settings are open";

        if (grantInSettings) app.Run("os grant camera");
        // The return of focus starts the new check, not the grant itself, so this line is needed
        // in both runs.
        app.Run("focus gained");
        app.Run("wait 4");
        EXPECT_EQ(log.Count("檢查相機權限"), 2) << "coming back checks again";
        // The first round logged False for the camera, so a single True can only come from the
        // second round.
        EXPECT_EQ(log.Count("相機權限: True"), grantInSettings ? 1 : 0);
        EXPECT_EQ(app.PopupCount("Permission"), grantInSettings ? 0 : 1)
            << "hidden once all are granted, never shown twice";
        EXPECT_EQ(Loaded(app.Engine(), "Start"), grantInSettings);
    }
}

TEST(Splash, OnIPhoneTheAppIsNotCheckedAgainOnReturnButARestartGoesOn) {
    AppHarness app(On(engine::RuntimePlatform::IPhonePlayer));
    LogCapture log;
    auto& device = os::DeviceSettings::Of(app.Host().Device());
    device.Deny(os::Permission::Microphone);
    app.Run("wait 4");
    EXPECT_TRUE(log.Contains("麥克風權權限: False"));
    EXPECT_EQ(os::SystemDialog::ShownCount(), 1) << "the authorisation was asked";
    ASSERT_EQ(app.PopupCount("Permission"), 1);
    app.Run("tap Popups/Permission/Buttons/Settings");
    app.Run("os grant microphone");
    app.Run("focus gained");
    app.Run("wait 3");
    // Focus came back with the permission granted, yet the count is still the one from boot, so
    // the popup stays as well.
    EXPECT_EQ(log.Count("檢查麥克風權限"), 1);
    EXPECT_EQ(app.PopupCount("Permission"), 1);
    // A restart runs the splash from its beginning, and its check now finds the microphone
    // granted.
    app.Run("restart");
    app.Run("wait 5");
    EXPECT_TRUE(log.Contains("麥克風權權限: True"));
    EXPECT_TRUE(Loaded(app.Engine(), "Start"));
}

TEST(Splash, EachDataSetFileReplacesItsOldCopyTheXmlAFrameAfterTheDat) {
    AppHarness app;
    FrameLog frames;
    const auto folder = app.DataPath() / "ArData";
    std::filesystem::create_directories(folder);
    // The text differs from the real asset, so the byte comparison below fails if the old copy is
    // kept.
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(folder / "VexoBook.dat", "an older copy"));
    app.Run("wait 2");
    const auto assets = TestEngine::AssetsPath() / "ArData";
    long previous = -1;
    for (const auto& file : kDataSetFiles) {
        const auto destination = folder / file;
        // Searching for the full destination path picks out the line of this one file.
        const long at = frames.FrameOf("File successfully saved at: " + destination.string());
        ASSERT_GE(at, 0) << file;
        if (previous >= 0) {
            // If the first file is saved in frame n, the eighth is saved in frame n + 7; two in
            // one frame or a skipped frame would fail.
            EXPECT_EQ(at, previous + 1) << file << ": one file per frame, in list order";
        }
        previous = at;
        EXPECT_EQ(base::Files::ReadAllBytes(destination), base::Files::ReadAllBytes(assets / file)) << file;
    }
}

TEST(Splash, TheCopyFirstRemovesWhatCopiesCutShortLeftInTheDataSetFolder) {
    AppHarness app;
    const auto folder = app.DataPath() / "ArData";
    std::filesystem::create_directories(folder);
    // The name has the form of a temporary file of the copy and holds the id of a process that has
    // ended, so no running copy can own it.
    const auto stale =
        folder / (".VexoBook.dat." + std::to_string(testing_support::EndedProcessId()) + ".0.tmp");
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(stale, "half a copy"));
    app.Run("wait 2");
    EXPECT_FALSE(std::filesystem::exists(stale));
    // The pattern picks names that begin with a dot, as the temporaries do, so the copied data set
    // files do not appear in the list.
    EXPECT_EQ(base::Files::List(folder, ".*"), std::vector<std::filesystem::path>{})
        << "no temporary is left";
}

TEST(Splash, AMissingDataSetFileStopsTheChainWithItsError) {
    TempDir assets;
    // The assets are copied to a folder of this test's own, so removing a file does not disturb
    // the other tests.
    std::filesystem::copy(TestEngine::AssetsPath(), assets.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets.Path() / "ArData" / "VexoCards.xml");
    auto options = AppHarness::Defaults();
    options.assetsPath = assets.Path();
    AppHarness app(options);
    LogCapture log;
    app.Run("wait 8");
    EXPECT_EQ(log.Count("File successfully saved at: "), 5) << "the files before it were copied";
    const int error = log.IndexOf("Error: ");
    ASSERT_GE(error, 0);
    EXPECT_NE(log.Lines()[error].find("VexoCards.xml"), std::string::npos) << log.Lines()[error];
    EXPECT_FALSE(log.Contains("檢查相機權限")) << "no permission check follows";
    EXPECT_TRUE(Loaded(app.Engine(), "Splash")) << "the splash stays";
    EXPECT_FALSE(Loaded(app.Engine(), "Start"));
    // The chain has stopped but the frame loop has not: input is still handled and a popup can
    // still open.
    app.Run("key back");
    EXPECT_EQ(app.PopupCount("Quit"), 1) << "the app still answers";
}

TEST(PermissionRequester, OffThePhoneTheEditorAnswersDecide) {
    struct Case {
        bool camera, microphone, gallery;
        bool missing;
    };
    // One case grants everything, and each of the others denies a single permission, so every
    // answer is shown to be enough by itself to report something missing.
    for (const Case c : {Case{true, true, true, false}, Case{false, true, true, true},
                         Case{true, false, true, true}, Case{true, true, false, true}}) {
        TestEngine engine(engine::RuntimePlatform::Desktop);
        LogCapture log;
        auto& requester =
            engine->CreateObject("Requester").AddComponent<vexo::Project::PermissionRequester>();
        requester.editorCameraPermission = c.camera;
        requester.editorMicrophonePermission = c.microphone;
        requester.editorGalleyPermission = c.gallery;
        std::vector<bool> reports;
        // The value sent is true when a permission is missing, the reverse of what the name of the
        // event suggests.
        auto sub =
            requester.OnHasAllPermissions().Subscribe([&](bool missing) { reports.push_back(missing); });
        auto check = requester.CheckAllPermissions();
        check.Start();
        // The check has to finish within ten frames, so a task that hangs fails here instead of
        // blocking the run.
        ASSERT_TRUE(engine->StepUntil([&] { return check.IsDone(); }, 10));
        // Comparing the whole list also checks that a round of checks reports exactly once.
        EXPECT_EQ(reports, std::vector<bool>{c.missing});
        const char* gallery = c.gallery ? "True" : "False";
        EXPECT_TRUE(log.Contains(std::string("相機權限: ") + (c.camera ? "True" : "False")));
        EXPECT_TRUE(log.Contains(std::string("相簿讀取權限: ") + gallery));
        // One editor answer stands for both gallery permissions, reading and saving, so both lines
        // must show the same value.
        EXPECT_TRUE(log.Contains(std::string("相簿儲存權限: ") + gallery));
        EXPECT_TRUE(log.Contains("相機: Camera 0")) << "off the phone the devices are always listed";
        EXPECT_EQ(os::SystemDialog::ShownCount(), 0);
    }
}

TEST(PermissionRequester, OpeningTheSettingsWhereThereAreNoneLogsItsError) {
    TestEngine engine(engine::RuntimePlatform::Desktop);
    LogCapture log;
    auto& requester = engine->CreateObject("Requester").AddComponent<vexo::Project::PermissionRequester>();
    requester.OpenSettings();
    // Index 0 means that the attempt is logged before anything else, ahead of the error it leads
    // to.
    EXPECT_EQ(log.IndexOf("開啟設定畫面"), 0);
    EXPECT_TRUE(log.Contains("Error: 無法開啟設定畫面"));
    EXPECT_EQ(os::AppSettingsPage::OpenCount(), 0);
}
