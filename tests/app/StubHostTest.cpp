#include <gtest/gtest.h>

#include <string>

#include "app/HostOptions.h"
#include "cloud/service/CloudService.h"
#include "support/AppHarness.h"
#include "tools/stub-server/StubServer.h"

using testing_support::AppHarness;
using testing_support::WithStub;
using vexo::project::service::CloudService;

namespace {

// Asks the stand-in for a token as the app would, stepping the host's frames until it answers.
bool TokenGranted(AppHarness& app, const std::string& account, const std::string& password) {
    auto task = CloudService::Token(account, password);
    task.Start();
    // The reply needs the host's frames to run, so they are stepped here; the cap turns a missing
    // reply into a failure instead of a hang.
    for (int frame = 0; frame < 3000 && !task.IsDone(); ++frame) app.Host().RunFrame();
    // The result is read only once the task is done and hasn't faulted.
    return task.IsDone() && !task.IsFaulted() && !task.Result().AccessToken.empty();
}

}  // namespace

TEST(StubHost, TheOptionIsListedAndParsed) {
    EXPECT_NE(app::HostUsage().find("[--stub]"), std::string::npos);
    EXPECT_TRUE(app::ParseHostOptions({"--stub"}, "assets").stub);
    EXPECT_FALSE(app::ParseHostOptions({}, "assets").stub);
}

TEST(StubHost, BothRegionsPointAtTheStandInWhoseAccountsOutliveARestart) {
    AppHarness app(WithStub());
    // Fatal, because the next line follows this pointer.
    ASSERT_NE(app.Host().Stub(), nullptr);
    const std::string base = app.Host().Stub()->BaseUrl();
    for (const auto& domain : CloudService::Domains()) {
        EXPECT_EQ(domain.Oauth, base + "/oauth/token") << domain.Language;
        EXPECT_EQ(domain.CloudUrl, base + "/") << domain.Language;
        EXPECT_EQ(domain.CardUrl, base + "/cardshare/FileSave.php") << domain.Language;
    }

    // The quotes keep a password with a space together as one word.
    app.Run("server account kid \"a secret\"");
    EXPECT_TRUE(TokenGranted(app, "kid", "a secret"));
    EXPECT_FALSE(TokenGranted(app, "kid", "wrong"));

    app.Run("restart");
    EXPECT_EQ(app.Host().Stub()->BaseUrl(), base) << "the same stand-in after a restart";
    EXPECT_EQ(CloudService::CurrentDomain().CloudUrl, base + "/") << "the new engine is pointed at it too";
    EXPECT_TRUE(TokenGranted(app, "kid", "a secret")) << "its accounts carry over";
}

TEST(StubHost, AFaultHoldsUntilCleared) {
    AppHarness app(WithStub());
    app.Run("server account kid pw");
    app.Run("server fault token status 503");
    // The password is right, so only the fault can explain the refusal; the same call succeeds
    // once it is cleared.
    EXPECT_FALSE(TokenGranted(app, "kid", "pw"));
    app.Run("server clear");
    EXPECT_TRUE(TokenGranted(app, "kid", "pw"));
}
