/*
 * Runs the cloud model's login, logout and upload against a stub server and checks the events
 * raised, the requests in the stub's journal, the log, and what is stored on the device. A typical
 * test builds a world with a stored login, arms a fault on one endpoint, attaches the event
 * recorder, starts the operation and steps the world until it is done. Event recorders and log
 * captures have to exist before the thing they observe starts. Several tests compare a snapshot of
 * preferences and page files from before and after the flow, and step on after the end to show
 * that no second event follows.
 */
#include <gtest/gtest.h>

#include <sodium.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cloud/CloudTestSupport.h"
#include "engine/PlayerPrefs.h"
#include "shell/core/SceneContext.h"
#include "support/AppHarness.h"
#include "support/StubFaults.h"
#include "tools/stub-server/Fault.h"

using cloud_test::CloudWorld;
using cloud_test::Events;
using cloud_test::Pattern;
using stub::Endpoint;
using stub::Fault;
using testing_support::ArmFault;
using testing_support::FaultOf;
using testing_support::LogCapture;
using vexo::helper::FileHelper;

namespace {

// What the transport says of a connection that the server dropped before its answer was whole.
constexpr const char* kResetText = "Transferred a partial file";

// Gives the hash as lower-case hex, the form in which the stub's file hashes are compared. The
// buffer has two characters for each of the 32 bytes and one for the terminating zero, 65 in all.
std::string Sha256(const base::Bytes& bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, bytes.data(), bytes.size());
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

// The stored preferences and the page files, to compare before and after a flow.
struct Snapshot {
    std::map<std::string, std::string> prefs;
    // Maps the full path to the hash of the content, so an added, removed, renamed or rewritten
    // file makes two snapshots differ.
    std::map<std::string, std::string> files;
    bool operator==(const Snapshot&) const = default;

    static Snapshot Of(CloudWorld& w) {
        Snapshot s;
        // Only the keys listed here are compared. A further preference that a flow must leave
        // alone has to be added to be watched.
        for (const char* key : {cloud_test::UserModel::UserAccountKey, cloud_test::UserModel::UserPasswordKey,
                                cloud_test::UserModel::BookNameKey, cloud_test::UserModel::ProductNumberKey,
                                cloud_test::UserModel::DefaultLanguageKey})
            s.prefs[key] = engine::PlayerPrefs::Current().GetString(key);
        for (const char* folder : {FileHelper::PictureFolder, FileHelper::RecordFolder}) {
            // With the error code a folder that does not exist yields an empty range instead of an
            // exception, so a world without pages gives a snapshot without files.
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(w.t.DataPath() / folder, ec)) {
                const auto bytes = base::Files::ReadAllBytes(entry.path());
                // A file that cannot be read still gets an entry, so its appearing or vanishing
                // changes the snapshot.
                s.files[entry.path().string()] = bytes ? Sha256(*bytes) : "?";
            }
        }
        return s;
    }
};

// A world with a stored login, three pictures and two recordings.
struct Book : CloudWorld {
    std::map<std::string, base::Bytes> local;  // upload name -> bytes
    Book() {
        StoreLogin();
        // Size and content both depend on the page, for example 20001 bytes for page 1 and 20005
        // for page 5, so two files swapped during an upload would show in their hashes.
        for (int page : {1, 2, 5}) Put(true, page, Pattern(20000 + page, page));
        for (int page : {1, 3}) Put(false, page, Pattern(9000 + page, 50 + page));
    }
    // Writes the page and remembers its bytes under the name the server should see, whose number
    // is one higher: picture 5 is expected as page-6.jpg. Tests that compare with local must add
    // pages through here, or the map and the folders no longer agree.
    void Put(bool picture, int page, const base::Bytes& bytes) {
        if (picture)
            WritePicture(page, bytes);
        else
            WriteRecord(page, bytes);
        local["page-" + std::to_string(page + 1) + (picture ? ".jpg" : ".mp3")] = bytes;
    }
};

}  // namespace

TEST(CloudLogin, LogsInWithTheStoredAccountAndReportsEachRequestsProgress) {
    CloudWorld w;
    w.StoreLogin();
    Events events(*w.cloud);
    LogCapture log;
    const auto before = Snapshot::Of(w);
    ASSERT_TRUE(w.RunLogin());
    EXPECT_EQ(events.login, (std::vector<std::string>{"success kid"}));
    EXPECT_EQ(Snapshot::Of(w), before);

    // Three runs from 0 to 1, one per request.
    std::vector<std::vector<float>> runs;
    // The progress of all requests arrives as one flat list, and a 0 opens a new run: 0, 0.5, 1,
    // 0, 1 would give two runs. Within a run a value may repeat but not fall. A second 0 inside
    // one request would count as another run and break the expected three.
    for (const float p : events.progress) {
        if (p == 0) runs.emplace_back();
        ASSERT_FALSE(runs.empty()) << "each run starts at 0";
        if (!runs.back().empty()) {
            EXPECT_GE(p, runs.back().back());
        }
        runs.back().push_back(p);
    }
    ASSERT_EQ(runs.size(), 3u);
    for (const auto& run : runs) EXPECT_EQ(run.back(), 1.0f);
    EXPECT_TRUE(events.count.empty());

    // The three requests, in order; the reply lines are the only log lines.
    std::vector<std::string> targets;
    for (const auto& e : w.stub.Journal()) targets.push_back(e.endpoint);
    EXPECT_EQ(targets, (std::vector<std::string>{"token", "autoLogin", "getUser"}));
    // Three requests give two lines, because the successful token request leaves no reply line in
    // the log.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.IndexOf("task=autoLogin\nresponseCode: <color=#00FF00>200</color>"), 0);
    EXPECT_EQ(log.IndexOf("task=getUser&product=QL508\nresponseCode: <color=#00FF00>200</color>"), 1);
}

// Each case runs in a world of its own, with the fault on one endpoint. The requests go token,
// autoLogin, getUser, so a fault on getUser also shows that a login which got through the first
// two steps still ends in a single failure.
TEST(CloudLogin, EveryFailureEndsInOneEventAndLeavesThePreferences) {
    struct Case {
        Endpoint endpoint;
        const char* fault;  // "refuse" for a stand-in that refuses connections
        const char* message;
        const char* logged;  // a logged line holds this; nullptr: the failure is not logged
    };
    // Only the server's refusal of the account is BadCredentials: a 400 or 401 of the token
    // endpoint, or a task's "err". A server that fails in any other way is Unknown.
    const std::vector<Case> cases{
        {Endpoint::Token, "status 400", "BadCredentials", "HTTP/1.1 400 Bad Request"},
        {Endpoint::Token, "status 401", "BadCredentials", "HTTP/1.1 401 Unauthorized"},
        {Endpoint::Token, "err invalid_grant", "BadCredentials", "HTTP/1.1 400 Bad Request"},
        {Endpoint::Token, "status 500", "Unknown", "HTTP/1.1 500 Internal Server Error"},
        {Endpoint::Token, "status 503", "Unknown", "HTTP/1.1 503 Service Unavailable"},
        {Endpoint::Token, "status 403", "Unknown", "HTTP/1.1 403 Forbidden"},
        {Endpoint::Token, "body malformed", "Unknown", "the reply is not valid JSON"},
        {Endpoint::Token, "body empty", "Unknown", "the reply is not valid JSON"},
        {Endpoint::Token, "reset", "Unconnected", kResetText},
        {Endpoint::Token, "silent", "Timeout", nullptr},
        {Endpoint::Token, "refuse", "Unconnected", "Couldn't connect to server"},
        {Endpoint::AutoLogin, "status 401", "Unknown", "HTTP/1.1 401 Unauthorized"},
        {Endpoint::AutoLogin, "status 502", "Unknown", "HTTP/1.1 502 Bad Gateway"},
        {Endpoint::AutoLogin, "body malformed", "Unknown", "the reply is not valid JSON"},
        {Endpoint::AutoLogin, "err 13", "BadCredentials", "err:13, msg:stub fault"},
        {Endpoint::AutoLogin, "reset", "Unconnected", kResetText},
        {Endpoint::AutoLogin, "silent", "Timeout", nullptr},
        {Endpoint::GetUser, "status 503", "Unknown", "HTTP/1.1 503 Service Unavailable"},
        {Endpoint::GetUser, "body empty", "Unknown", "the reply is not valid JSON"},
        {Endpoint::GetUser, "err 2", "BadCredentials", "err:2, msg:stub fault"},
        {Endpoint::GetUser, "reset", "Unconnected", kResetText},
        {Endpoint::GetUser, "silent", "Timeout", nullptr},
    };
    for (const auto& c : cases) {
        // All cases share the assertions below, so the trace is what tells in a failure message
        // which endpoint and fault were running.
        SCOPED_TRACE(std::string(stub::EndpointName(c.endpoint)) + " " + c.fault);
        CloudWorld w;
        w.StoreLogin();
        ArmFault(w.stub, c.endpoint, c.fault);
        Events events(*w.cloud);
        LogCapture log;
        const auto before = Snapshot::Of(w);
        // The login is started by hand here, not through RunLogin, so that the test can act while
        // a request is still waiting for its answer.
        auto login = w.cloud->Login();
        login.Start();
        // A silent endpoint takes the request and never answers. The test first waits until the
        // stub holds it and checks that no event came early; only then does it move time past the
        // limit, so that the timeout falls on a request that is really under way.
        if (std::string(c.fault) == "silent") {
            ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() == 1; }));
            EXPECT_TRUE(events.login.empty());
            w.StepPastTimeout();
        }
        ASSERT_TRUE(w.StepUntil([&] { return login.IsDone(); }));
        EXPECT_FALSE(login.IsFaulted()) << "a login never raises";
        EXPECT_EQ(events.login, (std::vector<std::string>{std::string("failure ") + c.message}));
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            // Only the replies that came in time are logged.
            for (const auto& line : log.Lines())
                EXPECT_NE(line.find("responseCode: "), std::string::npos) << line;
        }
        EXPECT_EQ(Snapshot::Of(w), before);
        // The condition never holds, so this only steps on up to its limit of 10 and gives a late
        // second event the chance to show. The false result is expected and ignored.
        w.StepUntil([] { return false; }, 10);
        EXPECT_EQ(events.login.size(), 1u) << "nothing more arrives";
    }
}

// A login with what was typed into the form stores it only once it succeeded.
TEST(CloudLogin, ATypedLoginIsStoredOnlyWhenItSucceeds) {
    struct Case {
        Endpoint endpoint;
        const char* fault;  // "" for none, "refuse" for a stand-in that refuses connections
        const char* password;
        const char* event;
    };
    const std::vector<Case> cases{
        {Endpoint::Token, "", cloud_test::kPassword, "success kid"},
        {Endpoint::Token, "", "a-wrong-one", "failure BadCredentials"},
        {Endpoint::Token, "refuse", cloud_test::kPassword, "failure Unconnected"},
        {Endpoint::Token, "status 500", cloud_test::kPassword, "failure Unknown"},
        {Endpoint::GetUser, "body empty", cloud_test::kPassword, "failure Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + " / " + c.password);
        CloudWorld w;
        // The stored account differs from the typed one, so the checks can tell which of the two
        // was sent and which one remains after a failure.
        w.StoreLogin("parent", "parent-pass-2");
        const std::string fault = c.fault;
        ArmFault(w.stub, c.endpoint, fault);
        Events events(*w.cloud);
        std::string storedAtSuccess;
        // Reads the stored account at the moment the success is raised. If the model raised the
        // event before storing the typed login, this would still see "parent", while a check after
        // the run could not notice the order.
        auto sub = w.cloud->OnLoginSuccess().Subscribe(
            [&](const vexo::project::service::UserData&) { storedAtSuccess = w.user->UserAccount(); });
        auto login = w.cloud->Login(cloud_test::kAccount, c.password);
        ASSERT_TRUE(w.Run(login));
        EXPECT_EQ(events.login, (std::vector<std::string>{c.event}));
        const bool success = std::string(c.event).rfind("success", 0) == 0;
        EXPECT_EQ(w.user->UserAccount(), success ? cloud_test::kAccount : "parent");
        EXPECT_EQ(w.user->UserPassword(), success ? cloud_test::kPassword : "parent-pass-2");
        if (success) {
            EXPECT_EQ(storedAtSuccess, cloud_test::kAccount) << "stored before the success is told";
        }
        // A refused connection never reaches the stub, so in that case there is no journal entry
        // to look at. In the others the first entry is the token request, the one that carries
        // account and password.
        if (fault != "refuse") {
            ASSERT_FALSE(w.stub.Journal().empty());
            EXPECT_EQ(w.stub.Journal().front().body,
                      std::string("grant_type=password&username=kid&password=") +
                          (std::string(c.password) == cloud_test::kPassword ? "Pw-kid-7731" : "a-wrong-one"))
                << "the typed login is the one sent";
        }
        // The handler refers to locals of this round, so the subscription is ended before they go
        // out of scope.
        sub.Dispose();
    }
}

TEST(CloudLogin, ARefusedAccountOrAnEmptyOneIsBadCredentials) {
    CloudWorld w;
    Events events(*w.cloud);
    w.StoreLogin(cloud_test::kAccount, "wrong password");
    ASSERT_TRUE(w.RunLogin());
    w.StoreLogin("", "");
    ASSERT_TRUE(w.RunLogin());
    EXPECT_EQ(events.login, (std::vector<std::string>{"failure BadCredentials", "failure BadCredentials"}));
    // The last request in the journal being a token request also shows that the login stopped
    // there and sent no autoLogin or getUser.
    EXPECT_EQ(w.stub.Journal().back().body, "grant_type=password&username=&password=")
        << "an empty account and password are still sent";
}

TEST(CloudLogin, ALogoutDuringALoginLetsTheLoginEnd) {
    CloudWorld w;
    w.StoreLogin();
    // The delay keeps autoLogin open, so that the logout falls between the token request and
    // getUser. The login under way goes on to success even though the stored account is gone by
    // then.
    w.stub.SetFault(Endpoint::AutoLogin, FaultOf("delay 0.2"));
    Events events(*w.cloud);
    auto login = w.cloud->Login();
    login.Start();
    ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() == 1; }));
    w.cloud->Logout();
    EXPECT_EQ(events.logouts, 1);
    EXPECT_FALSE(w.user->HasLogin()) << "the stored account is cleared at once";
    // Logout clears the account but leaves the product number in place.
    EXPECT_EQ(w.user->ProductNumber(), "QL508");
    ASSERT_TRUE(w.StepUntil([&] { return login.IsDone(); }));
    EXPECT_EQ(events.login, (std::vector<std::string>{"success kid"}));
}

TEST(CloudModelStart, LogsTheRegionOfTheStoredLanguage) {
    // The capture comes before the world because the region is logged while the world is being
    // built; the other way round that line would be missed.
    LogCapture log;
    CloudWorld w("zh-CN");
    EXPECT_EQ(vexo::project::service::CloudService::CurrentDomain().Id, "TamoroCHS");
    EXPECT_TRUE(log.Contains("Language:zh-CN, \nId:TamoroCHS, \nCloudUrl:" + w.stub.CloudUrl() +
                             ", \nCardUrl:" + w.stub.CardUrl()));

    // A language no region serves: a warning, and requests that name no server.
    log.Clear();
    w.Restart("en");
    EXPECT_TRUE(log.Contains("Warning: CloudModel: no server region serves the language \"en\""));
    // With no matching region the current domain is an empty one, not the previous region's. The
    // login that follows therefore fails as Unknown, and nothing reaches the stub.
    EXPECT_TRUE(vexo::project::service::CloudService::CurrentDomain().Language.empty());
    w.StoreLogin();
    Events events(*w.cloud);
    ASSERT_TRUE(w.RunLogin());
    EXPECT_EQ(events.login, (std::vector<std::string>{"failure Unknown"}));
    EXPECT_TRUE(log.Contains("names no server"));
    EXPECT_TRUE(w.stub.Journal().empty());
}

TEST(CloudUpload, SendsEveryPageFileAtOnceAndPublishesTheWork) {
    Book w;
    w.Put(true, 0, Pattern(700, 9));    // the cover page 0 becomes page-1
    w.Put(false, 12, Pattern(800, 8));  // page-12.mp3 becomes page-13.mp3
    Events events(*w.cloud);
    LogCapture log;
    const auto before = Snapshot::Of(w);
    ASSERT_TRUE(w.RunUpload());
    ASSERT_EQ(events.upload.size(), 1u);
    const std::string url = w.stub.BaseUrl() + "/works/work-0001";
    EXPECT_EQ(events.upload[0], "success " + url);
    EXPECT_EQ(Snapshot::Of(w), before);

    // Every file, byte for byte, under its upload name.
    std::map<std::string, std::string> stored;
    // The stub keys a file by work folder and upload name, for example "work-0001/page-1.jpg". The
    // equal sizes rule out extra files; a missing name makes the lookup below yield an empty text,
    // which matches no hash.
    for (const auto& f : w.stub.Files()) stored[f.path] = f.sha256;
    ASSERT_EQ(stored.size(), w.local.size());
    for (const auto& [name, bytes] : w.local) EXPECT_EQ(stored["work-0001/" + name], Sha256(bytes)) << name;

    // Pictures, then recordings, each folder in page order (page-4 before page-13): the files
    // are collected, and the change list written, in that order.
    const auto journal = w.stub.Journal();
    // Publishing has to be the last request, after every file has been sent, so the end of the
    // journal holds the change list.
    const std::string publish = journal.back().body;
    EXPECT_NE(publish.find(R"("change":["page-1.jpg","page-2.jpg","page-3.jpg","page-6.jpg","page-2.mp3",)"
                           R"("page-4.mp3","page-13.mp3"])"),
              std::string::npos)
        << publish;
    // These are the names on the device, while the change list above holds upload names:
    // Picture/page-0.jpg here is page-1.jpg there.
    const std::vector<std::string> logged{"Picture/page-0.jpg", "Picture/page-1.jpg", "Picture/page-2.jpg",
                                          "Picture/page-5.jpg", "Record/page-1.mp3",  "Record/page-3.mp3",
                                          "Record/page-12.mp3"};
    int at = -1;
    for (const auto& file : logged) {
        const int line = log.IndexOf((w.t.DataPath() / file).string());
        EXPECT_GT(line, at) << file << " is collected in page order";
        at = line;
    }
    EXPECT_NE(publish.find(R"("title":"魔法繪本")"), std::string::npos) << "the stored book name";

    // Count and progress: one step per finished file.
    const int n = 7;
    // A count is raised once before any file is done, then after each one: 0 of 7 up to 7 of 7
    // makes eight events. Progress has no such first value and comes seven times, rounded: 1 of 7
    // is 14.3 and gives 14, 2 of 7 is 28.6 and gives 29.
    ASSERT_EQ(events.count.size(), static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) EXPECT_EQ(events.count[i], (std::pair<int, int>{i, n}));
    EXPECT_EQ(events.progress, (std::vector<float>{14, 29, 43, 57, 71, 86, 100}));

    EXPECT_TRUE(log.Contains((w.t.DataPath() / "Picture" / "page-0.jpg").string()));
    EXPECT_TRUE(log.Contains("size: 700"));
    EXPECT_TRUE(log.Contains("work-0001"));
    EXPECT_TRUE(log.Contains("7 / 7 ... 100%"));
    EXPECT_TRUE(log.Contains(" : 0 : " + w.stub.CloudUrl() +
                             "index.php?option=com_zumi_api&task=updateFile&folderName=work-0001&fileName="));
    EXPECT_EQ(log.Lines().back(), url);
}

TEST(CloudUpload, ProgressIsTheRoundedPercentOfFilesDone) {
    struct Case {
        int files;
        std::vector<float> progress;
    };
    // Eight files bring out how halves are rounded, namely to the even neighbour: 12.5 gives 12,
    // 37.5 gives 38, 62.5 gives 62 and 87.5 gives 88. Rounding halves up would give 13 and 63 and
    // fail here. With no files no progress is raised at all.
    for (const auto& c : {Case{0, {}}, Case{3, {33, 67, 100}}, Case{8, {12, 25, 38, 50, 62, 75, 88, 100}}}) {
        SCOPED_TRACE(c.files);
        CloudWorld w;
        w.StoreLogin();
        for (int i = 0; i < c.files; ++i) w.WritePicture(i + 1, Pattern(1000, i));
        Events events(*w.cloud);
        ASSERT_TRUE(w.RunUpload());
        EXPECT_EQ(events.progress, c.progress);
        ASSERT_FALSE(events.count.empty());
        EXPECT_EQ(events.count.front(), (std::pair<int, int>{0, c.files}));
        EXPECT_EQ(events.count.size(), static_cast<std::size_t>(c.files + 1));
        EXPECT_EQ(events.upload,
                  (std::vector<std::string>{"success " + w.stub.BaseUrl() + "/works/work-0001"}));
        // A book without pages is not an error: the work is still published, with an empty change
        // list and no file sent.
        if (c.files == 0) {
            EXPECT_NE(w.stub.Journal().back().body.find(R"("change":[])"), std::string::npos);
            EXPECT_TRUE(w.stub.Files().empty());
        }
    }
}

TEST(CloudUpload, EveryFailureEndsInOneEventAndChangesNothingOnTheDevice) {
    struct Case {
        Endpoint endpoint;
        const char* fault;
        const char* message;  // the failure text contains this
    };
    // Unlike a login, an upload passes on the text of the failure and not a category. An "err 0"
    // is no error by itself; those two cases fail because the reply lacks the field the next step
    // needs, "folderName" or "url".
    const std::vector<Case> cases{
        {Endpoint::Token, "status 500", "HTTP/1.1 500 Internal Server Error"},
        {Endpoint::Token, "body malformed", "the reply is not valid JSON"},
        {Endpoint::Token, "err invalid_grant", "HTTP/1.1 400 Bad Request"},
        {Endpoint::Token, "reset", kResetText},
        {Endpoint::Token, "silent", "timed out"},
        {Endpoint::Token, "refuse", "Couldn't connect to server"},
        {Endpoint::AutoLogin, "status 502", "HTTP/1.1 502 Bad Gateway"},
        {Endpoint::AutoLogin, "err 4", "err:4, msg:stub fault"},
        {Endpoint::AutoLogin, "silent", "timed out"},
        {Endpoint::CreateFolder, "status 500", "HTTP/1.1 500"},
        {Endpoint::CreateFolder, "body empty", "the reply is not valid JSON"},
        {Endpoint::CreateFolder, "err 0", "the reply has no \"folderName\""},
        {Endpoint::CreateFolder, "err 8", "err:8, msg:stub fault"},
        {Endpoint::CreateFolder, "reset", kResetText},
        {Endpoint::CreateFolder, "silent", "timed out"},
        {Endpoint::UpdateFile, "status 500 nth 3", "HTTP/1.1 500"},
        {Endpoint::UpdateFile, "body malformed nth 2", "the reply is not valid JSON"},
        {Endpoint::UpdateFile, "err 6 nth 1", "err:6, msg:stub fault"},
        {Endpoint::UpdateFile, "reset nth 4", kResetText},
        {Endpoint::UpdateFile, "reset", kResetText},
        {Endpoint::UpdateFile, "silent", "timed out"},
        {Endpoint::PublishWork, "status 404", "HTTP/1.1 404 Not Found"},
        {Endpoint::PublishWork, "body empty", "the reply is not valid JSON"},
        {Endpoint::PublishWork, "err 0", "the reply has no \"url\""},
        {Endpoint::PublishWork, "err 3", "err:3, msg:stub fault"},
        {Endpoint::PublishWork, "reset", kResetText},
        {Endpoint::PublishWork, "silent", "timed out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(stub::EndpointName(c.endpoint)) + " " + c.fault);
        Book w;
        const bool silent = std::string(c.fault) == "silent";
        ArmFault(w.stub, c.endpoint, c.fault);
        Events events(*w.cloud);
        LogCapture log;
        const auto before = Snapshot::Of(w);
        auto upload = w.cloud->Upload();
        upload.Start();
        if (silent) {
            // More than zero rather than exactly one, because the file requests go out together
            // and a silent updateFile leaves several of them held.
            ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() > 0; }));
            EXPECT_TRUE(events.upload.empty());
            w.StepPastTimeout();
        }
        ASSERT_TRUE(w.StepUntil([&] { return upload.IsDone(); }));
        EXPECT_FALSE(upload.IsFaulted()) << "an upload never raises";
        ASSERT_EQ(events.upload.size(), 1u);
        EXPECT_EQ(events.upload[0].rfind("failure ", 0), 0u) << events.upload[0];
        EXPECT_NE(events.upload[0].find(c.message), std::string::npos) << events.upload[0];
        // The cut removes the recorder's prefix "failure ", which is eight characters long, and
        // leaves the text as the model raised it.
        EXPECT_TRUE(log.Contains(events.upload[0].substr(8))) << "the failure's text is logged";
        EXPECT_EQ(Snapshot::Of(w), before);
        // The file requests still running were aborted, and so was a request that timed out:
        // within a frame nothing is pending, so nothing ties virtual time to real time.
        const auto counted = events.count.size();
        w.t.Step();
        EXPECT_FALSE(web::EngineWebClient::Current().HasPending());
        w.stub.Clear();
        ASSERT_TRUE(w.StepUntil([] { return !web::EngineWebClient::Current().HasPending(); }));
        w.StepUntil([] { return false; }, 10);
        EXPECT_EQ(events.upload.size(), 1u);
        // A file request that was aborted must not report itself as finished afterwards, so the
        // number of count events stays what it was when the upload ended.
        EXPECT_EQ(events.count.size(), counted);
        // With the fault on publishWork itself that request has to be sent, so only the earlier
        // endpoints are checked for its absence.
        if (c.endpoint != Endpoint::PublishWork) {
            for (const auto& e : w.stub.Journal())
                EXPECT_NE(e.endpoint, "publishWork") << "nothing is published";
        }
    }
}

TEST(CloudUpload, FilesThatCannotBeCollectedEndInTheFailureEvent) {
    struct Case {
        const char* what;
        std::function<void(CloudWorld&)> make;
        const char* message;
    };
    // The page files are collected and named before the first request, which is why each of these
    // cases leaves the journal empty and raises no count.
    const std::vector<Case> cases{
        {"a name without digits",
         [](CloudWorld& w) {
             base::Files::WriteAllBytesAtomic(w.t.DataPath() / "Picture" / "cover.jpg", Pattern(10, 1));
         },
         "the file name \"cover.jpg\" has no page number"},
        {"two files with one upload name",
         [](CloudWorld& w) {
             // The digits "01" read as page 1, the same page as the book's own page-1.mp3, so both
             // would be sent as page-2.mp3 and one would replace the other.
             base::Files::WriteAllBytesAtomic(w.t.DataPath() / "Record" / "page-01.mp3", Pattern(10, 2));
         },
         "two files would be uploaded as page-2.mp3"},
        {"an unreadable file",
         [](CloudWorld& w) {
             // The link's target does not exist, so the folder lists the name but opening it
             // fails. This works for every user, whereas removed read permission would not stop a
             // privileged one.
             std::filesystem::create_symlink(w.t.DataPath() / "nowhere.jpg",
                                             w.t.DataPath() / "Picture" / "page-7.jpg");
         },
         "cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Book w;
        c.make(w);
        Events events(*w.cloud);
        LogCapture log;
        auto upload = w.cloud->Upload();
        ASSERT_TRUE(w.Run(upload));
        EXPECT_FALSE(upload.IsFaulted());
        ASSERT_EQ(events.upload.size(), 1u);
        EXPECT_NE(events.upload[0].find(c.message), std::string::npos) << events.upload[0];
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_TRUE(events.count.empty());
        EXPECT_TRUE(w.stub.Journal().empty()) << "nothing was sent";
    }
}

TEST(CloudUpload, TheFirstFailingFileEndsTheUploadAndAbortsTheRest) {
    Book w;
    // Seven pictures of 200 KiB join the five files of the book, on pages it does not use yet,
    // which makes twelve requests at once.
    for (int page = 6; page <= 12; ++page) w.Put(true, page, Pattern(200 * 1024, page));
    // Every file request is held by a server that stopped answering; the first of them to fail
    // ends the upload, and the ones still running are aborted.
    w.stub.SetFault(Endpoint::UpdateFile, FaultOf("silent"));
    Events events(*w.cloud);
    auto upload = w.cloud->Upload();
    upload.Start();
    const int files = static_cast<int>(w.local.size());
    // The stub holding all of them at the same moment shows that no file waits for another to
    // finish. It also ensures that there are requests left to abort when the first one fails.
    ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() == files; })) << "all in flight together";
    w.StepPastTimeout();
    ASSERT_TRUE(w.StepUntil([&] { return upload.IsDone(); }));
    ASSERT_EQ(events.upload.size(), 1u);
    EXPECT_NE(events.upload[0].find("timed out"), std::string::npos);
    // Only the opening count is there, 0 of 12, since no file was ever answered.
    EXPECT_EQ(events.count, (std::vector<std::pair<int, int>>{{0, files}}));
    EXPECT_FALSE(web::EngineWebClient::Current().HasPending()) << "the other requests were aborted";
    w.StepUntil([] { return false; }, 10);
    EXPECT_EQ(events.upload.size(), 1u);
    EXPECT_TRUE(events.progress.empty());
}

TEST(CloudSecrets, NoPasswordSecretOrTokenReachesTheLog) {
    // Made before the world, so that the lines logged while it is built are searched as well.
    LogCapture log;
    Book w;
    const auto domain = vexo::project::service::CloudService::CurrentDomain();
    ASSERT_TRUE(w.RunLogin());
    ASSERT_TRUE(w.RunUpload());
    w.StoreLogin(cloud_test::kAccount, "a-wrong-Pw-99");
    ASSERT_TRUE(w.RunLogin());
    w.StoreLogin();
    // A refused publish adds an error path to the log, after the successful flows and the login
    // with a wrong password.
    w.stub.SetFault(Endpoint::PublishWork, FaultOf("err 5"));
    ASSERT_TRUE(w.RunUpload());

    std::set<std::string> secrets{cloud_test::kPassword, "a-wrong-Pw-99", domain.Secret};
    for (const auto& e : w.stub.Journal()) {
        // Takes what follows the first space of the header, that is the token without the scheme
        // name. Searching for the whole header would miss a token logged on its own.
        if (const auto auth = e.Header("Authorization")) secrets.insert(auth->substr(auth->find(' ') + 1));
    }
    // Confirms that passwords really were sent. Otherwise their absence from the log would prove
    // nothing.
    for (const auto& e : w.stub.Journal()) {
        if (e.endpoint == "token") {
            ASSERT_NE(e.body.find("password="), std::string::npos);
        }
    }
    // Three secrets are known beforehand, so more than five means that the headers added at least
    // three different ones.
    ASSERT_GT(secrets.size(), 5u) << "tokens were handed out and used";
    EXPECT_TRUE(log.Contains(R"("access_token":"***")")) << "autoLogin's reply holds the tokens, masked";
    for (const auto& line : log.Lines())
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(CloudProject, TheProjectContainerMakesTheCloudModelAtStart) {
    // The capture has to be in place before the harness, since the model is made, and logs its
    // region, while the app starts.
    LogCapture log;
    testing_support::AppHarness app;
    const auto& container = vexo::core::ProjectContext::Current().container;
    const auto cloud = container->Resolve<cloud_test::CloudModel>();
    EXPECT_EQ(cloud, container->Resolve<cloud_test::CloudModel>()) << "one for the whole run";
    const auto language = container->Resolve<cloud_test::UserModel>()->DefaultLanguage();
    const int region = log.IndexOf("Language:" + language + ", \nId:");
    EXPECT_GE(region, 0) << "its region was logged when the container was built";
    EXPECT_EQ(vexo::project::service::CloudService::CurrentDomain().Language, language);
}

TEST(CloudUpload, AServerThatTakesItsTimeOverEachFileIsWaitedFor) {
    Book w;
    w.stub.SetFault(Endpoint::UpdateFile, FaultOf("delay 0.2"));
    Events events(*w.cloud);
    auto upload = w.cloud->Upload();
    upload.Start();
    const int files = static_cast<int>(w.local.size());
    // All five requests are held during the same delay. A late answer is no failure: once the
    // delay is over each file finishes and the upload ends in success.
    ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() == files; }))
        << "every file is in flight at once";
    ASSERT_TRUE(w.StepUntil([&] { return upload.IsDone(); }));
    EXPECT_EQ(events.upload, (std::vector<std::string>{"success " + w.stub.BaseUrl() + "/works/work-0001"}));
    EXPECT_EQ(events.progress.size(), static_cast<std::size_t>(files));
    EXPECT_EQ(w.stub.Files().size(), static_cast<std::size_t>(files));
}
