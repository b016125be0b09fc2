#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CloudTestSupport.h"
#include "cloud/service/CloudDomainSettings.h"
#include "cloud/service/ResponseLog.h"
#include "support/TaskErrorText.h"
#include "support/TempDir.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/OperationCanceledError.h"
#include "tasks/TimeoutError.h"

using cloud_test::CloudWorld;
using testing_support::LogCapture;
using testing_support::TestEngine;
using vexo::project::service::CloudDomainSettings;
using vexo::project::service::CloudService;
using vexo::project::service::CloudSettingsError;
using vexo::project::service::ResponseData;
using vexo::project::service::TokenData;

using testing_support::ErrorOf;

namespace {

// A token for the world's account, straight from the client.
TokenData Token(CloudWorld& w) {
    auto token = CloudService::Token(cloud_test::kAccount, cloud_test::kPassword);
    EXPECT_TRUE(w.Run(token));
    return token.Result();
}

web::Response Reply(long code, const std::string& body, web::Result result = web::Result::Success,
                    const std::string& error = "") {
    web::Response response;
    response.result = result;
    response.url = "http://127.0.0.1:9/index.php?option=com_zumi_api&task=getUser&product=QL508";
    response.responseCode = code;
    response.body = base::Bytes(body.begin(), body.end());
    response.error = error;
    return response;
}

}  // namespace

TEST(CloudRegion, ALanguagePicksItsRegionExactlyAndAnUnknownOneKeepsThePrevious) {
    TestEngine t;
    const auto none = CloudService::CurrentDomain();
    EXPECT_TRUE(none.Language.empty() && none.Id.empty() && none.Secret.empty() && none.Oauth.empty() &&
                none.CloudUrl.empty() && none.CardUrl.empty());
    // Before a region is chosen no request names a server.
    auto early = CloudService::GetUser("token", "refresh", "QL508");
    early.Start();
    ASSERT_TRUE(early.IsFaulted());
    EXPECT_NE(ErrorOf(early).find("names no server"), std::string::npos) << ErrorOf(early);

    struct Case {
        const char* language;
        const char* id;  // the region chosen afterwards
    };
    for (const Case c : {Case{"zh-TW", "TamoroCHT"}, Case{"zh-CN", "TamoroCHS"}, Case{"ZH-TW", "TamoroCHS"},
                         Case{"zh-tw", "TamoroCHS"}, Case{"en", "TamoroCHS"}, Case{"", "TamoroCHS"},
                         Case{"zh-TW", "TamoroCHT"}, Case{" zh-TW", "TamoroCHT"}}) {
        SCOPED_TRACE(c.language);
        const bool known = std::string(c.language) == "zh-TW" || std::string(c.language) == "zh-CN";
        if (known)
            CloudService::SetDomainByLanguage(c.language);
        else
            EXPECT_THROW(CloudService::SetDomainByLanguage(c.language), std::invalid_argument);
        EXPECT_EQ(CloudService::CurrentDomain().Id, c.id);
    }
    const auto domain = CloudService::CurrentDomain();
    EXPECT_EQ(domain.ToString(),
              "Language:zh-TW, \nId:TamoroCHT, \nCloudUrl:http://127.0.0.1:18508/, \nCardUrl:"
              "http://127.0.0.1:18508/cardshare/FileSave.php");
    EXPECT_EQ(domain.ToString().find(domain.Secret), std::string::npos);
    EXPECT_EQ(domain.ToString().find("oauth"), std::string::npos);

    // The state is the engine's: a new engine starts without a region.
    t.Restart();
    EXPECT_TRUE(CloudService::CurrentDomain().Language.empty());
}

TEST(CloudRegion, TheHostPointsEveryRegionAtItsStandIn) {
    TestEngine t;
    CloudService::SetDomainByLanguage("zh-CN");
    CloudService::PointDomainsAt("http://127.0.0.1:40123/");
    for (const auto& domain :
         {CloudService::Domains()[0], CloudService::Domains()[1], CloudService::CurrentDomain()}) {
        SCOPED_TRACE(domain.Language);
        EXPECT_EQ(domain.Oauth, "http://127.0.0.1:40123/oauth/token");
        EXPECT_EQ(domain.CloudUrl, "http://127.0.0.1:40123/");
        EXPECT_EQ(domain.CardUrl, "http://127.0.0.1:40123/cardshare/FileSave.php");
        EXPECT_FALSE(domain.Secret.empty()) << "the client stays";
    }
    EXPECT_EQ(CloudService::CurrentDomain().Id, "TamoroCHS");
}

TEST(CloudSettings, TheRegionsComeFromTheSettingsAssetAndTheEnvironment) {
    const auto checkedIn = CloudDomainSettings::Load(TestEngine::AssetsPath());
    ASSERT_EQ(checkedIn.size(), 2u);
    for (const auto& domain : checkedIn) {
        EXPECT_EQ(domain.Oauth.rfind("http://127.0.0.1:", 0), 0u)
            << "the checked-in values name the stand-in";
        EXPECT_EQ(domain.Secret.size(), 20u);
    }
    EXPECT_EQ(CloudDomainSettings::EnvironmentName("zh-TW", "CLOUD_URL"), "VEXO_CLOUD_ZH_TW_CLOUD_URL");

    ::setenv("VEXO_CLOUD_ZH_TW_SECRET", "FromTheEnvironment20", 1);
    ::setenv("VEXO_CLOUD_ZH_TW_CARD_URL", "https://cards.example.test/cardshare/FileSave.php", 1);
    ::setenv("VEXO_CLOUD_ZH_CN_ID", "", 1);  // empty: the file's value stands
    const auto overridden = CloudDomainSettings::Load(TestEngine::AssetsPath());
    ::unsetenv("VEXO_CLOUD_ZH_TW_SECRET");
    ::unsetenv("VEXO_CLOUD_ZH_TW_CARD_URL");
    ::unsetenv("VEXO_CLOUD_ZH_CN_ID");
    EXPECT_EQ(overridden[1].Secret, "FromTheEnvironment20");
    EXPECT_EQ(overridden[1].CardUrl, "https://cards.example.test/cardshare/FileSave.php");
    EXPECT_EQ(overridden[0].Id, checkedIn[0].Id);
    EXPECT_EQ(overridden[0].Secret, checkedIn[0].Secret);
}

TEST(CloudSettings, UnusableSettingsAreNamed) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "settings");
    const auto region = [](const std::string& field, const std::string& value) {
        nlohmann::json entry{{"language", "zh-TW"},
                             {"id", "TamoroCHT"},
                             {"secret", "Hd5Yf1Jb6Gu0Ke7Xa2Qr"},
                             {"oauth", "http://127.0.0.1:1/oauth/token"},
                             {"cloudUrl", "http://127.0.0.1:1/"},
                             {"cardUrl", "http://127.0.0.1:1/cardshare/FileSave.php"}};
        if (value == "<none>")
            entry.erase(field);
        else if (!field.empty())
            entry[field] = value;
        return nlohmann::json{{"domains", nlohmann::json::array({entry})}}.dump();
    };
    struct Case {
        std::optional<std::string> file;
        const char* error;
    };
    const std::vector<Case> cases{
        {std::nullopt, "the assets folder has no settings/cloud-regions.json"},
        {"[]", "settings/cloud-regions.json is not a JSON object"},
        {R"({"regions": []})", "has no list \"domains\""},
        {region("secret", "<none>"), "region 1 has no field \"secret\""},
        {region("id", ""), "region 1: field \"id\" is empty"},
        {region("oauth", "ftp://127.0.0.1/oauth/token"),
         "field \"oauth\" is not an http:// or https:// address"},
        {region("cloudUrl", "http://127.0.0.1:1/api"), "field \"cloudUrl\" does not end in \"/\""},
        {region("cardUrl", "http://127.0.0.1:1/card"), "does not end in \"/cardshare/FileSave.php\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto path = assets.Path() / "settings" / "cloud-regions.json";
        std::filesystem::remove(path);
        if (c.file) std::ofstream(path) << *c.file;
        try {
            CloudDomainSettings::Load(assets.Path());
            FAIL() << "no error";
        } catch (const CloudSettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    std::ofstream(assets.Path() / "settings" / "cloud-regions.json") << region("", "");
    EXPECT_EQ(CloudDomainSettings::Load(assets.Path()).size(), 1u);
}

TEST(CloudEnvelope, OnlyAnErrOfTextOrNumberZeroSucceeds) {
    TestEngine t;
    struct Case {
        const char* body;
        const char* error;  // "" for success
    };
    for (const Case c :
         {Case{R"({"err":0,"msg":"ok","data":{"a":1}})", ""},
          Case{R"({"err":"0","msg":"ok","data":{"a":1}})", ""}, Case{R"({"err":"0"})", ""},
          Case{R"({"err":"00","msg":"odd"})", "err:00, msg:odd"},
          Case{R"({"err":" 0","msg":"x"})", "err: 0, msg:x"},
          Case{R"({"err":"0 ","msg":"x"})", "err:0 , msg:x"},
          Case{R"({"err":"","msg":"empty"})", "err:, msg:empty"},
          Case{R"({"msg":"missing"})", "err:, msg:missing"}, Case{R"({"err":null})", "err:, msg:"},
          Case{R"({"err":1,"msg":"refused"})", "err:1, msg:refused"}, Case{R"({"err":0.0})", "err:0.0, msg:"},
          Case{R"({"err":{},"msg":"x"})", "the reply's \"err\" is not a text"},
          Case{R"({"err":0,"msg":[1]})", "the reply's \"msg\" is not a text"},
          Case{R"({"err":0,"data":[1]})", "the reply's \"data\" is not an object"},
          Case{R"([0])", "the reply is not a JSON object"}, Case{R"(<html>)", "the reply is not valid JSON"},
          Case{"", "the reply is not valid JSON"}}) {
        SCOPED_TRACE(c.body);
        const auto reply = Reply(200, c.body);
        try {
            const ResponseData data = CloudService::AnalyzeResponseData(reply);
            EXPECT_STREQ(c.error, "") << "no error";
            EXPECT_EQ(data.Err, "0");
            EXPECT_EQ(data.Msg, reply.url) << "the message is the request's address";
            EXPECT_TRUE(data.Data.is_object());
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_STRNE(c.error, "") << e.what();
        }
    }
    // A failed request fails with the transport's text, whatever its body says.
    const auto http =
        Reply(503, R"({"err":0})", web::Result::ProtocolError, "HTTP/1.1 503 Service Unavailable");
    EXPECT_THROW(
        {
            try {
                CloudService::AnalyzeResponseData(http);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "HTTP/1.1 503 Service Unavailable");
                throw;
            }
        },
        std::runtime_error);
}

TEST(CloudReplyLine, ShowsTheReplyWithItsTokensMasked) {
    struct Case {
        const char* text;
        const char* masked;
    };
    for (const Case c :
         {Case{R"({"access_token":"abc","refresh_token":"def"})",
               R"({"access_token":"***","refresh_token":"***"})"},
          Case{R"({"data": {"id_token" : "x\"y", "accessToken":12345, "token": null, "tokens": "keep"}})",
               R"({"data": {"id_token" : "***", "accessToken":***, "token": null, "tokens": "keep"}})"},
          Case{R"({"err":0,"msg":"token","data":{"name":"access_token"}})",
               R"({"err":0,"msg":"token","data":{"name":"access_token"}})"},
          Case{R"({"REFRESH_TOKEN":"s3cr3t", "list":["access_token", "x"]})",
               R"({"REFRESH_TOKEN":"***", "list":["access_token", "x"]})"},
          Case{R"(not json "access_token": "leak" end)", R"(not json "access_token": "***" end)"},
          Case{R"({"access_token":"cut)", R"({"access_token":"***")"}, Case{"", ""}}) {
        EXPECT_EQ(vexo::project::service::MaskTokens(c.text), c.masked) << c.text;
    }
    const auto line =
        vexo::project::service::ResponseMessage(Reply(200, R"({"err":0,"data":{"access_token":"T0k3n"}})"));
    EXPECT_EQ(line,
              "http://127.0.0.1:9/index.php?option=com_zumi_api&task=getUser&product=QL508\n"
              "responseCode: <color=#00FF00>200</color>, text: <color=#FFFFFF>"
              R"({"err":0,"data":{"access_token":"***"}})"
              "</color>\nisDone: True\nisNetworkError: False\nisHttpError: False\nerror: \n");
    const auto failed = vexo::project::service::ResponseMessage(
        Reply(0, "", web::Result::ConnectionError, "Couldn't connect to server"));
    EXPECT_NE(failed.find("responseCode: <color=#FF0000>0</color>"), std::string::npos);
    EXPECT_NE(failed.find("isNetworkError: True\nisHttpError: False\nerror: Couldn't connect to server\n"),
              std::string::npos);
}

TEST(CloudRequests, AreWrittenAsTheServerExpects) {
    CloudWorld w;
    CloudService::SetDomainByLanguage("zh-TW");
    const TokenData token = Token(w);
    ASSERT_EQ(token.AccessToken.size(), 48u);
    EXPECT_EQ(token.TokenType, "Bearer");
    EXPECT_EQ(token.ExpiresIn, 3600);

    auto getUser = CloudService::GetUser(token.AccessToken, token.RefreshToken, "QL508");
    ASSERT_TRUE(w.Run(getUser));
    EXPECT_EQ(getUser.Result().Msg,
              w.stub.CloudUrl() + "index.php?option=com_zumi_api&task=getUser&product=QL508");
    EXPECT_EQ(getUser.Result().Data["account"], "kid");
    auto folder = CloudService::CreateFolder(token.AccessToken, token.RefreshToken, "QL508");
    ASSERT_TRUE(w.Run(folder));
    const std::string folderName = folder.Result().Data["folderName"];
    auto upload = CloudService::UpdateFile(token.AccessToken, token.RefreshToken, folderName, "page-2.jpg",
                                           base::Bytes{0xff, 0xd8, 0x00});
    ASSERT_TRUE(w.Run(upload));
    auto publish =
        CloudService::PublishWork(token.AccessToken, token.RefreshToken, "QL508", folderName, "魔法繪本", {});
    ASSERT_TRUE(w.Run(publish));
    auto qr = CloudService::QrLog(token.AccessToken, token.RefreshToken, "QL508", "act-1", "card-9");
    ASSERT_TRUE(w.Run(qr));
    auto logout = CloudService::Logout(token.AccessToken, token.RefreshToken);
    ASSERT_TRUE(w.Run(logout));

    const auto journal = w.stub.Journal();
    ASSERT_EQ(journal.size(), 7u);
    const auto& tokenRequest = journal[0];
    EXPECT_EQ(tokenRequest.method, "POST");
    EXPECT_EQ(tokenRequest.target, "/oauth/token");
    EXPECT_EQ(tokenRequest.Header("Authorization"), "Basic VGFtb3JvQ0hUOkhkNVlmMUpiNkd1MEtlN1hhMlFy");
    EXPECT_EQ(tokenRequest.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(tokenRequest.body, "grant_type=password&username=kid&password=Pw-kid-7731");
    struct Expected {
        const char* method;
        std::string target;
        std::string body;
    };
    const std::vector<Expected> tasks{
        {"GET", "/index.php?option=com_zumi_api&task=getUser&product=QL508", ""},
        {"PUT", "/index.php?option=com_zumi_api&task=createFolder", R"({"product":"QL508"})"},
        {"PUT",
         "/index.php?option=com_zumi_api&task=updateFile&folderName=" + folderName + "&fileName=page-2.jpg",
         std::string("\xff\xd8\x00", 3)},
        {"PUT", "/index.php?option=com_zumi_api&task=publishWork",
         R"({"folderName":")" + folderName +
             R"(","title":"魔法繪本","change":[],"public":1,"product":"QL508"})"},
        {"PUT", "/index.php?option=com_zumi_api&task=qrLog",
         R"({"productNO":"QL508","activityID":"act-1","cardNO":"card-9"})"},
        {"GET", "/index.php?option=com_zumi_api&task=logout", ""}};
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto& seen = journal[i + 1];
        SCOPED_TRACE(seen.target);
        EXPECT_EQ(seen.method, tasks[i].method);
        EXPECT_EQ(seen.target, tasks[i].target);
        EXPECT_EQ(seen.body, tasks[i].body);
        EXPECT_EQ(seen.Header("Authorization"), "Bearer " + token.AccessToken);
        EXPECT_FALSE(seen.Header("Content-Type")) << "no content type of the app's own";
    }
}

TEST(CloudRequests, QueryValuesCannotChangeWhatIsAsked) {
    CloudWorld w;
    CloudService::SetDomainByLanguage("zh-TW");
    const TokenData token = Token(w);
    auto getUser = CloudService::GetUser(token.AccessToken, token.RefreshToken, "QL508&task=logout#x");
    ASSERT_TRUE(w.Run(getUser));
    ASSERT_FALSE(getUser.IsFaulted()) << ErrorOf(getUser);
    auto folder = CloudService::CreateFolder(token.AccessToken, token.RefreshToken, "QL508");
    ASSERT_TRUE(w.Run(folder));
    const std::string folderName = folder.Result().Data["folderName"];
    // A folder name as a server might give it, and a file name that tries to leave it.
    auto upload = CloudService::UpdateFile(token.AccessToken, token.RefreshToken, folderName + "&fileName=x",
                                           "../page 2.jpg+%", base::Bytes{1});
    ASSERT_TRUE(w.Run(upload));
    EXPECT_NE(ErrorOf(upload).find("err:404, msg:no such folder"), std::string::npos) << ErrorOf(upload);
    auto still = CloudService::AutoLogin(token.AccessToken, token.RefreshToken);
    ASSERT_TRUE(w.Run(still));
    EXPECT_FALSE(still.IsFaulted()) << "the token was not logged out: " << ErrorOf(still);

    const auto journal = w.stub.Journal();
    EXPECT_EQ(journal[1].target,
              "/index.php?option=com_zumi_api&task=getUser&product=QL508%26task%3Dlogout%23x");
    EXPECT_EQ(journal[3].target, "/index.php?option=com_zumi_api&task=updateFile&folderName=" + folderName +
                                     "%26fileName%3Dx&fileName=..%2Fpage%202.jpg%2B%25");
    EXPECT_TRUE(w.stub.Files().empty());
}

TEST(CloudRequests, ATimeOutIsAnErrorOfItsOwnAndAbortsTheRequest) {
    CloudWorld w;
    CloudService::SetDomainByLanguage("zh-TW");
    const TokenData token = Token(w);
    LogCapture log;

    w.stub.SetFault(stub::Endpoint::GetUser, stub::Fault{stub::Fault::Mode::Silent});
    auto silent = CloudService::GetUser(token.AccessToken, token.RefreshToken, "QL508");
    silent.Start();
    ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() == 1; }));
    for (int i = 0; i < 29; ++i) w.t->Step(10.0);
    w.t.Step();
    EXPECT_FALSE(silent.IsDone()) << "still waiting before 300 s";
    EXPECT_TRUE(web::EngineWebClient::Current().HasPending());
    w.StepPastTimeout();
    ASSERT_TRUE(silent.IsFaulted());
    EXPECT_THROW(silent.Result(), tasks::TimeoutError);

    // The request is aborted with its time-out: nothing is left pending (which would keep the
    // host's virtual time waiting on real time), and what the server sends later reaches nobody.
    w.t.Step();
    EXPECT_FALSE(web::EngineWebClient::Current().HasPending());
    const int before = static_cast<int>(log.Lines().size());
    w.stub.Clear();
    w.StepUntil([] { return false; }, 20);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), before);
    EXPECT_FALSE(log.Contains("Error:"));
}

TEST(CloudRequests, CancellingAnUploadAbortsItsRequest) {
    CloudWorld w;
    CloudService::SetDomainByLanguage("zh-TW");
    const TokenData token = Token(w);
    w.stub.SetFault(stub::Endpoint::UpdateFile, stub::Fault{stub::Fault::Mode::Silent});
    tasks::CancellationTokenSource source;
    auto upload = CloudService::UpdateFile(token.AccessToken, token.RefreshToken, "work-0001", "page-2.jpg",
                                           cloud_test::Pattern(1000, 1), {}, source.Token());
    upload.Start();
    ASSERT_TRUE(w.StepUntil([&] { return w.stub.HeldRequests() == 1; }));
    source.Cancel();
    ASSERT_TRUE(w.StepUntil([&] { return upload.IsDone(); }));
    EXPECT_THROW(upload.Result(), tasks::OperationCanceledError);
    EXPECT_FALSE(web::EngineWebClient::Current().HasPending());
}

TEST(CloudReplies, AMemberOfTheWrongTypeIsAnErrorAndAMissingOneReadsEmpty) {
    using vexo::project::service::UserData;
    namespace json = vexo::project::service::json;
    const auto token = TokenData::FromJson(nlohmann::json::parse(R"({"access_token":"a","expires_in":60})"));
    EXPECT_EQ(token.AccessToken, "a");
    EXPECT_EQ(token.RefreshToken, "") << "not checked: a missing token reads as empty";
    EXPECT_EQ(token.ExpiresIn, 60);
    const auto user = UserData::FromJson(nlohmann::json::parse(R"({"account":"kid","level":3})"));
    EXPECT_EQ(user.Account, "kid");
    EXPECT_EQ(user.Nickname, "");
    EXPECT_EQ(user.Level, "3");
    EXPECT_EQ(json::RequiredText(nlohmann::json::parse(R"({"url":"x/y"})"), "url"), "x/y");

    struct Case {
        std::function<void()> read;
        const char* error;
    };
    const std::vector<Case> cases{
        {[] { TokenData::FromJson(nlohmann::json::parse(R"({"access_token":5})")); },
         "\"access_token\" is not a text"},
        {[] { TokenData::FromJson(nlohmann::json::parse(R"({"expires_in":"soon"})")); }, "\"expires_in\""},
        {[] { TokenData::FromJson(nlohmann::json::parse(R"("token")")); }, "not a JSON object"},
        {[] { UserData::FromJson(nlohmann::json::parse(R"({"account":{"id":1}})")); },
         "\"account\" is not a text"},
        {[] { UserData::FromJson(nlohmann::json::parse(R"([])")); }, "the user data is not a JSON object"},
        {[] { json::RequiredText(nlohmann::json::parse(R"({})"), "folderName"); }, "has no \"folderName\""},
        {[] { json::RequiredText(nlohmann::json::parse(R"({"url":7})"), "url"); }, "\"url\" is not a text"},
        {[] { json::Parse(R"({"access_token":"T0k3n)"); }, "the reply is not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            c.read();
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("T0k3n"), std::string::npos)
                << "the reader's error quotes no body";
        }
    }
}
