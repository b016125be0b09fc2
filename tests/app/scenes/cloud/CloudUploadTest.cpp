#include <gtest/gtest.h>

#include <sodium.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "CloudSceneSupport.h"
#include "base/Files.h"
#include "cloud/service/CloudService.h"
#include "media/helper/FileHelper.h"
#include "os/Browser.h"
#include "support/StubFaults.h"
#include "tools/stub-server/StubServer.h"
#include "ui/InputField.h"

using namespace cloud_scene_test;
using testing_support::ArmFault;
using vexo::helper::FileHelper;

namespace {

base::Bytes Pattern(std::size_t size, int seed) {
    base::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 31 + seed * 7) & 0xff);
    return bytes;
}

std::string Sha256(const base::Bytes& bytes) {
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, bytes.data(), bytes.size());
    std::string hex;
    for (const unsigned char b : hash) hex += fmt::format("{:02x}", b);
    return hex;
}

// The book on the device: page pictures and recordings, by the names the server gives them.
std::map<std::string, std::string> WriteBook(const std::vector<int>& pictures,
                                             const std::vector<int>& records) {
    std::map<std::string, std::string> hashes;
    for (const int page : pictures) {
        const auto bytes = Pattern(3000 + static_cast<std::size_t>(page) * 17, page);
        base::Files::WriteAllBytesAtomic(FileHelper::GetPicturePath(page), bytes);
        hashes[fmt::format("page-{0}.jpg", page + 1)] = Sha256(bytes);
    }
    for (const int page : records) {
        const auto bytes = Pattern(5000 + static_cast<std::size_t>(page) * 13, page + 50);
        base::Files::WriteAllBytesAtomic(FileHelper::GetRecordPath(page), bytes);
        hashes[fmt::format("page-{0}.mp3", page + 1)] = Sha256(bytes);
    }
    return hashes;
}

// The stored files of the latest work, by file name, with their hashes.
std::map<std::string, std::string> StoredWork(AppHarness& app) {
    std::map<std::string, std::string> latest;
    std::string folder;
    for (const auto& f : app.Host().Stub()->Files())
        folder = std::max(folder, f.path.substr(0, f.path.find('/')));
    for (const auto& f : app.Host().Stub()->Files())
        if (f.path.substr(0, f.path.find('/')) == folder)
            latest[f.path.substr(f.path.find('/') + 1)] = f.sha256;
    return latest;
}

// The title of the last work published.
std::string PublishedTitle(AppHarness& app) {
    std::string title;
    for (const auto& e : app.Host().Stub()->Journal())
        if (e.endpoint == "publishWork") title = nlohmann::json::parse(e.body).value("title", "");
    return title;
}

void EnterBookName(AppHarness& app, const std::string& name) {
    scene_test::Get<ui::InputField>(app, std::string(kUpload) + "/BookInput").EnterText(name);
}

// Taps the popup away; true when it is gone.
bool TapPopupAway(AppHarness& app) {
    app.Run(std::string("tap ") + kPopupUpload);
    app.Run("wait 1");
    return app.PopupCount("Upload") == 0;
}

}  // namespace

// The upload popup follows the upload: its progress and counts, then the success or failure
// title and the continue message, after which a tap anywhere closes it. The work's address is
// opened only after a success; the server's copy is the device's, byte for byte.
TEST(CloudSceneUpload, ThePopupFollowsTheUploadToItsEndAndThenClosesOnATap) {
    struct Case {
        const char* name;
        std::vector<int> pictures, records;
        stub::Endpoint endpoint;  // where the fault is set
        const char* fault;        // its words; "" none, "refuse" a stand-in that refuses connections
        bool succeeds;
        const char* count;  // "done/total" at the end
        const char* progress;
    };
    using enum stub::Endpoint;
    const Case cases[] = {
        {"an empty book", {}, {}, {}, "", true, "0/0", "0"},
        {"pictures and recordings", {2, 3, 12}, {1, 2}, {}, "", true, "5/5", "100"},
        {"a slow answer", {4}, {}, AutoLogin, "delay 1", true, "1/1", "100"},
        {"a refused token", {2}, {2}, Token, "status 401", false, "0/2", "0"},
        {"a malformed folder reply", {2}, {}, CreateFolder, "body malformed", false, "0/1", "0"},
        {"an empty folder reply", {2}, {}, CreateFolder, "body empty", false, "0/1", "0"},
        {"a file the server refuses midway", {2, 3, 4}, {}, UpdateFile, "status 500 nth 2", false, "", ""},
        {"a connection dropped midway", {2, 3, 4}, {}, UpdateFile, "reset nth 2", false, "", ""},
        {"an error reported midway", {2, 3, 4}, {}, UpdateFile, "err full nth 3", false, "", ""},
        {"a refused publication", {2}, {3}, PublishWork, "err closed", false, "2/2", "100"},
        {"a server that is not there", {2}, {}, {}, "refuse", false, "0/1", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness app(WithStub());
        ReachHomeLoggedIn(app);
        const auto book = WriteBook(c.pictures, c.records);
        ArmFault(*app.Host().Stub(), c.endpoint, c.fault);
        OpenForm(app);
        EnterBookName(app, "Our book");
        StartUpload(app);
        EXPECT_EQ(app.PopupCount("Upload"), 1);
        ASSERT_TRUE(SettleUpload(app));
        EXPECT_EQ(PopupTitle(app), c.succeeds ? "popup/upload/text/success" : "popup/upload/text/failure");
        const std::string count = PopupParameter(app, "Count") + "/" + PopupParameter(app, "Total");
        if (*c.count) {
            EXPECT_EQ(count, c.count);
        } else {
            EXPECT_EQ(PopupParameter(app, "Total"), std::to_string(c.pictures.size() + c.records.size()));
        }
        if (*c.progress) {
            EXPECT_EQ(PopupParameter(app, "Progress"), c.progress);
        }
        const auto& opened = os::Browser::OpenedUrls();
        if (c.succeeds) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_NE(opened.front().find("/works/"), std::string::npos) << opened.front();
            EXPECT_EQ(StoredWork(app), book);
            EXPECT_EQ(PublishedTitle(app), "Our book");
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_TRUE(TapPopupAway(app));
        EXPECT_TRUE(Visible(app, kUpload));

        // After a failure the user can upload again, and it goes through.
        if (!c.succeeds) {
            app.Run("server clear");
            StartUpload(app);
            ASSERT_TRUE(SettleUpload(app));
            EXPECT_EQ(PopupTitle(app), "popup/upload/text/success");
            EXPECT_EQ(StoredWork(app), book);
            EXPECT_TRUE(TapPopupAway(app));
        }
    }
}

// Progress shows as whole percentages as the files finish, never more than the files done.
TEST(CloudSceneUpload, TheProgressAndCountRiseFileByFile) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    WriteBook({2, 3, 4, 5, 6, 7, 8}, {2});
    OpenForm(app);
    EnterBookName(app, "Eight");
    StartUpload(app);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 1200 && PopupMessage(app) != kContinueTerm; ++frame) {
        if (PopupMessage(app).empty()) {
            app.Host().RunFrame();
            continue;
        }
        const std::string now = PopupParameter(app, "Progress") + "% " + PopupParameter(app, "Count") + "/" +
                                PopupParameter(app, "Total");
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        app.Host().RunFrame();
    }
    ASSERT_EQ(PopupMessage(app), kContinueTerm);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().substr(0, 2), "0%");
    // Eight files: 12, 25, 38, 50, 62, 75, 88 and 100 for 1 to 8 done.
    const std::map<std::string, std::string> percentFor{{"1", "12"}, {"2", "25"}, {"3", "38"}, {"4", "50"},
                                                        {"5", "62"}, {"6", "75"}, {"7", "88"}, {"8", "100"}};
    for (const auto& line : seen) {
        const auto percent = line.substr(0, line.find('%'));
        const auto done = line.substr(line.find(' ') + 1, line.find('/') - line.find(' ') - 1);
        if (done == "0" || done.empty()) continue;
        EXPECT_EQ(percent, percentFor.at(done)) << line;
        EXPECT_EQ(line.substr(line.find('/') + 1), "8") << line;
    }
    EXPECT_EQ(seen.back(), "100% 8/8");
    EXPECT_TRUE(TapPopupAway(app));
}

// A server that never answers: on the engine's own clock the upload times out, and the popup can
// be closed (the host would wait the time-out out in real time).
TEST(CloudSceneUpload, ASilentServerTimesOutAndThePopupCanBeClosed) {
    for (const char* endpoint : {"token", "updateFile", "publishWork"}) {
        SCOPED_TRACE(endpoint);
        AppHarness app(WithStub());
        ReachHomeLoggedIn(app);
        WriteBook({2, 3}, {});
        app.Run(std::string("server fault ") + endpoint + " silent");
        OpenForm(app);
        EnterBookName(app, "Quiet");
        StartUpload(app);
        app.Run("wait 1");
        EXPECT_EQ(PopupTitle(app), "popup/upload/text/upload");
        EXPECT_FALSE(TapPopupAway(app)) << "no tap closes it while the upload runs";
        auto& engine = app.Engine();
        engine.StepSeconds(vexo::project::service::CloudService::Timeout + 1);
        EXPECT_TRUE(engine.StepUntil([&app] { return PopupMessage(app) == kContinueTerm; }, 120));
        EXPECT_EQ(PopupTitle(app), "popup/upload/text/failure");
        EXPECT_TRUE(os::Browser::OpenedUrls().empty());
        // The held requests let go, so that the host's clock need not wait for them in real time.
        app.Run("server clear");
        for (int i = 0; i < 500 && engine.ExternalWorkPending(); ++i) {
            engine.WaitForWorkers(10);
            engine.Step();
        }
        ASSERT_FALSE(engine.ExternalWorkPending());
        EXPECT_TRUE(TapPopupAway(app));
    }
}

// The book name as typed: an empty one asks for a name and uploads nothing; any other is stored
// when its editing ends and published as it is.
TEST(CloudSceneUpload, TheBookNameIsAskedForWhenEmptyAndPublishedAsTypedOtherwise) {
    const std::string longName(600, 'x');
    struct Case {
        const char* name;
        std::string bookName;
    };
    const Case cases[] = {
        {"empty", ""},
        {"quotes and ampersands", "Tom's \"big\" book & <more> = 100%"},
        {"non-Latin", "我的繪本：小熊 🐻 と友だち"},
        {"very long", longName + "尾"},
        {"only spaces", "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness app(WithStub());
        ReachHomeLoggedIn(app);
        WriteBook({2}, {});
        OpenForm(app);
        EnterBookName(app, c.bookName);
        EXPECT_EQ(User()->BookName(), c.bookName);
        app.Run(std::string("tap ") + kUpload + "/UploadButton");
        app.Run("wait 0.5");
        if (c.bookName.empty()) {
            EXPECT_EQ(app.PopupCount("DialogCloudOne"), 1);
            EXPECT_EQ(app.PopupCount("DialogCloudTwo"), 0);
            EXPECT_EQ(scene_test::Get<l10n::Localize>(app, "Popups/DialogCloudOne/Message").Term(),
                      "popup/cloud/input-book-name");
            app.Run("tap Popups/DialogCloudOne/Buttons/Ok");
            app.Run("wait 1");
            EXPECT_EQ(app.PopupCount("DialogCloudOne"), 0);
            EXPECT_EQ(app.PopupCount("Upload"), 0);
            EXPECT_TRUE(app.Host().Stub()->Files().empty());
            continue;
        }
        EXPECT_EQ(scene_test::Get<l10n::Localize>(app, "Popups/DialogCloudTwo/Message").Term(),
                  "popup/cloud/ask-upload");
        app.Run("tap Popups/DialogCloudTwo/Buttons/Yes");
        app.Run("frames 2");
        ASSERT_TRUE(SettleUpload(app));
        EXPECT_EQ(PopupTitle(app), "popup/upload/text/success");
        EXPECT_EQ(PublishedTitle(app), c.bookName);
        EXPECT_TRUE(TapPopupAway(app));
    }
}

TEST(CloudSceneUpload, NoAnswersToTheQuestionUploadsNothing) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    WriteBook({2}, {});
    OpenForm(app);
    EnterBookName(app, "Later");
    app.Run(std::string("tap ") + kUpload + "/UploadButton");
    app.Run("wait 0.5");
    app.Run("tap Popups/DialogCloudTwo/Buttons/No");
    app.Run("wait 1");
    EXPECT_EQ(app.PopupCount("DialogCloudTwo"), 0);
    EXPECT_EQ(app.PopupCount("Upload"), 0);
    for (const auto& e : app.Host().Stub()->Journal()) EXPECT_NE(e.endpoint, "createFolder");
    EXPECT_TRUE(app.Host().Stub()->Files().empty());
}

// A file in the picture folder that names no page makes the upload fail before any request;
// the popup still ends and closes, and the stored name stays.
TEST(CloudSceneUpload, AStrayFileInThePictureFolderFailsTheUploadAndThePopupCloses) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    WriteBook({2}, {});
    base::Files::WriteAllBytesAtomic(FileHelper::GetFolderPath(FileHelper::PictureFolder) / "cover.jpg",
                                     Pattern(100, 1));
    OpenForm(app);
    EnterBookName(app, "Stray");
    StartUpload(app);
    ASSERT_TRUE(SettleUpload(app));
    EXPECT_EQ(PopupTitle(app), "popup/upload/text/failure");
    EXPECT_TRUE(app.Host().Stub()->Files().empty());
    EXPECT_EQ(User()->BookName(), "Stray");
    EXPECT_TRUE(TapPopupAway(app));
}

// Leaving the scene while the upload runs: the popup stays over the next scene, follows the
// upload to its end and closes on a tap.
TEST(CloudSceneUpload, LeavingTheSceneWhileTheUploadRunsStillEndsThePopup) {
    AppHarness app(WithStub());
    ReachHomeLoggedIn(app);
    const auto book = WriteBook({2, 3}, {4});
    app.Run("server fault createFolder delay 1");
    OpenForm(app);
    EnterBookName(app, "On the way");
    StartUpload(app);
    app.Run("scene Read");
    ASSERT_TRUE(SettleUpload(app));
    // The upload may end before the scene change does (the server's answers come in real time):
    // wait for the read scene and for the transition popup above the upload popup to go.
    const auto changed = [&app] {
        return app.Engine().Scenes().GetSceneByName("Read") && app.PopupCount("Transition") == 0;
    };
    for (int i = 0; i < 600 && !changed(); ++i) app.Host().RunFrame();
    EXPECT_NE(app.Engine().Scenes().GetSceneByName("Read"), nullptr);
    EXPECT_EQ(app.Engine().Scenes().GetSceneByName("Cloud"), nullptr);
    EXPECT_EQ(PopupTitle(app), "popup/upload/text/success");
    EXPECT_EQ(StoredWork(app), book);
    EXPECT_EQ(os::Browser::OpenedUrls().size(), 1u);
    EXPECT_TRUE(TapPopupAway(app));
}
