#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StubTestSupport.h"
#include "support/TempDir.h"
#include "tools/stub-server/Credentials.h"
#include "tools/stub-server/ServerVerb.h"

using stub_test::Json;
using stub_test::StubClient;
using web::HttpMethod;

TEST(StubAccounts, TheAccountsFileKeepsOnlyHashesAndItsAccountsLogIn) {
    std::ifstream in(stub::StubServer::DefaultAccountsFile());
    std::stringstream text;
    text << in.rdbuf();
    // These are clear texts that must not occur anywhere in the accounts file; the logins below
    // show that the accounts still work from what is stored.
    for (const char* clear : {"reader-pass-1", "parent-pass-2", stub_test::kSecret, "Lq1Hq5Ko1Fy3Fw4Um6Uv"})
        EXPECT_EQ(text.str().find(clear), std::string::npos) << clear;

    StubClient s;
    EXPECT_FALSE(s.Login("reader", "reader-pass-1").empty());
    EXPECT_FALSE(s.Login("parent", "parent-pass-2").empty());
    // The password is valid, but for another account, so the check must be made against the named
    // account.
    EXPECT_TRUE(s.Login("reader", "parent-pass-2").empty());
    s.server.AddAccount("kid", "kid-pass");
    EXPECT_FALSE(s.Login("kid", "kid-pass").empty());
    const auto hash = stub::HashSecret("kid-pass");
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(stub::VerifySecret(hash, "kid-pass"));
    // Differs from the real password only in the case of the last letter.
    EXPECT_FALSE(stub::VerifySecret(hash, "kid-pasS"));
}

TEST(StubAccounts, AnAccountsFileThatCannotBeUsedIsNamed) {
    testing_support::TempDir dir;
    struct Case {
        const char* content;
        const char* error;
    };
    // A null content stands for a file that does not exist. The others are valid JSON whose shape
    // is wrong at one step: the top level, the list, a missing member, a member of the wrong type.
    for (const Case c : {Case{nullptr, "cannot be read"}, Case{"[1, 2]", "is not a JSON object"},
                         Case{R"({"accounts": {}})", "\"accounts\" is not a list"},
                         Case{R"({"accounts": [{"account": "a"}]})", "has no \"passwordHash\""},
                         Case{R"({"clients": [{"id": 3, "secretHash": "x"}]})", "\"id\" is not a text"}}) {
        SCOPED_TRACE(c.error);
        const auto file = dir.Path() / "accounts.json";
        // Removes what the previous case wrote, so that each case starts without a file; removing
        // a file that is not there is no error.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the server reads it.
        if (c.content) std::ofstream(file) << c.content;
        try {
            // The accounts are read during construction, so the error has to come from here;
            // reaching the next line fails the test.
            stub::StubServer server(stub::StubServer::Options{file, 1024});
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            // The message must give the path as well as the reason, so that a user knows which
            // file to mend.
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

TEST(StubToken, AnswersLikeAnOAuthServer) {
    StubClient s;
    s.server.AddAccount("kid", "kid-pass");
    struct Case {
        const char* what;
        web::Request request;
        long status;
        const char* error;
    };
    std::vector<Case> cases;
    cases.push_back({"a known client and account", s.TokenRequest("kid", "kid-pass"), 200, ""});
    // Problems with the client answer 401 invalid_client, while problems with the account answer
    // 400 invalid_grant, the same for an unknown name as for a wrong password.
    cases.push_back({"an unknown client", s.TokenRequest("kid", "kid-pass", "Other", stub_test::kSecret), 401,
                     "invalid_client"});
    cases.push_back({"a wrong client secret", s.TokenRequest("kid", "kid-pass", stub_test::kClient, "nope"),
                     401, "invalid_client"});
    cases.push_back({"an unknown account", s.TokenRequest("nobody", "kid-pass"), 400, "invalid_grant"});
    cases.push_back({"a wrong password", s.TokenRequest("kid", "kid-pas"), 400, "invalid_grant"});
    cases.push_back({"an empty account and password", s.TokenRequest("", ""), 400, "invalid_grant"});
    // Has a grant type but no Authorization header, so the client check has to come before the
    // account is looked at.
    web::Request noClient = web::Request::Post(s.server.TokenUrl());
    noClient.AddFormField("grant_type", "password");
    cases.push_back({"no client credentials", std::move(noClient), 401, "invalid_client"});
    web::Request otherGrant = s.TokenRequest("kid", "kid-pass");
    // Replaces the request made just above, because TokenRequest already carries the password
    // grant; the client credentials are then added by hand and are valid, which leaves the grant
    // as the only thing to refuse.
    otherGrant = web::Request::Post(s.server.TokenUrl());
    otherGrant.AddHeader("Authorization", "Basic " + stub_test::Base64(std::string(stub_test::kClient) + ":" +
                                                                       stub_test::kSecret));
    otherGrant.AddFormField("grant_type", "client_credentials");
    cases.push_back({"another grant", std::move(otherGrant), 400, "unsupported_grant_type"});
    // The loop variable is not const because the request is moved out of its case when sent.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto response = s.Send(std::move(c.request));
        EXPECT_EQ(response.responseCode, c.status);
        const auto reply = Json(response);
        ASSERT_TRUE(reply.is_object()) << response.Text();
        if (c.status == 200) {
            EXPECT_EQ(reply.value("token_type", ""), "Bearer");
            EXPECT_EQ(reply.value("access_token", "").size(), 48u);
            EXPECT_EQ(reply.value("refresh_token", "").size(), 48u);
            EXPECT_EQ(reply.value("expires_in", 0), 3600);
        } else {
            EXPECT_EQ(reply.value("error", ""), c.error);
            // A refusal must not carry a token beside its error.
            EXPECT_FALSE(reply.contains("access_token"));
        }
    }
}

TEST(StubTasks, CheckTheBearerTokenTheTaskAndItsMethod) {
    StubClient s;
    const std::string token = s.Login("reader", "reader-pass-1");
    ASSERT_FALSE(token.empty());
    struct Case {
        const char* what;
        HttpMethod method;
        std::string url;
        std::string token;
        long status;
        std::string err;
    };
    // The first five cases are refused with an HTTP status that "err" repeats. The last one
    // reached its task, so a missing product shows only as "err" 400 under status 200.
    const std::vector<Case> cases{
        {"no token", HttpMethod::Get, s.TaskUrl("autoLogin"), "", 401, "401"},
        {"a token it never gave", HttpMethod::Get, s.TaskUrl("autoLogin"), "0123", 401, "401"},
        {"an unknown task", HttpMethod::Get, s.TaskUrl("deleteAll"), token, 404, "404"},
        {"another option", HttpMethod::Get, s.server.CloudUrl() + "index.php?option=other&task=getUser",
         token, 404, "404"},
        {"a task by the wrong method", HttpMethod::Get, s.TaskUrl("createFolder"), token, 405, "405"},
        {"getUser", HttpMethod::Get, s.TaskUrl("getUser", "&product=QL508"), token, 200, "0"},
        {"getUser without a product", HttpMethod::Get, s.TaskUrl("getUser"), token, 200, "400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        web::Request request(c.method, c.url);
        // An empty token means that no header is sent at all, which differs from sending a token
        // the server does not know.
        if (!c.token.empty()) request.AddHeader("Authorization", "Bearer " + c.token);
        const auto response = s.Send(std::move(request));
        EXPECT_EQ(response.responseCode, c.status);
        const auto reply = Json(response);
        ASSERT_TRUE(reply.is_object()) << response.Text();
        const auto& err = reply["err"];
        EXPECT_EQ(err.is_string() ? err.get<std::string>() : err.dump(), c.err);
        // Failures keep the same envelope as successes, so a client may read "msg" and "data"
        // without looking at the status first.
        EXPECT_TRUE(reply.contains("msg"));
        EXPECT_TRUE(reply["data"].is_object());
    }
    const auto user = Json(s.Send(s.Task(HttpMethod::Get, "getUser", token, "&product=QL508")));
    EXPECT_EQ(user["data"], (nlohmann::json{{"account", "reader"}, {"nickname", "小讀者"}, {"level", "1"}}));

    // A logout ends the token.
    EXPECT_EQ(Json(s.Send(s.Task(HttpMethod::Get, "logout", token)))["err"], 0);
    // The same token was accepted a moment ago, so the 401 can only come from the logout.
    EXPECT_EQ(s.Send(s.Task(HttpMethod::Get, "autoLogin", token)).responseCode, 401);
}

TEST(StubTasks, StoreUploadsUnderPlainNamesInTheAccountsOwnFolders) {
    // The upload limit is set to 16 bytes so that the cases can sit on both sides of it: 16 bytes
    // are stored, 17 give 413.
    StubClient s(stub::StubServer::Options{stub::StubServer::DefaultAccountsFile(), 16});
    const std::string token = s.Login("reader", "reader-pass-1");
    const std::string folder = s.CreateFolder(token);
    EXPECT_EQ(folder, "work-0001");
    struct Case {
        std::string folder;
        std::string file;
        std::string bytes;
        std::string err;
    };
    // File names with a slash or backslash, the name ".." and an empty name give 400, which keeps
    // uploads inside their folder; a folder that does not exist or is not named gives 404.
    const std::vector<Case> cases{{folder, "page-2.jpg", "abc", "0"},
                                  {folder, "page-3.mp3", std::string(16, 'x'), "0"},
                                  {folder, "page-4.mp3", std::string(17, 'x'), "413"},
                                  {folder, "a/b.jpg", "abc", "400"},
                                  {folder, "a\\b.jpg", "abc", "400"},
                                  {folder, "..", "abc", "400"},
                                  {folder, "../page-2.jpg", "abc", "400"},
                                  {folder, "", "abc", "400"},
                                  {"work-0099", "page-2.jpg", "abc", "404"},
                                  {"", "page-2.jpg", "abc", "404"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder + " / " + c.file);
        const auto reply = Json(s.Send(s.Upload(token, c.folder, c.file, c.bytes)));
        const auto& err = reply["err"];
        EXPECT_EQ(err.is_string() ? err.get<std::string>() : err.dump(), c.err) << reply.dump();
    }
    // Another account cannot write into this folder.
    s.server.AddAccount("other", "other-pass");
    const std::string other = s.Login("other", "other-pass");
    // The answer is the same 404 as for a folder that does not exist, so it does not tell the
    // other account that this one does.
    EXPECT_EQ(Json(s.Send(s.Upload(other, folder, "page-9.jpg", "zz")))["err"], "404");

    const auto files = s.server.Files();
    // Of all the uploads above, only the two answered with "0" may have left a file.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, "work-0001/page-2.jpg");
    EXPECT_EQ(files[0].size, 3u);
    // The SHA-256 of the three bytes "abc", a well-known test value.
    EXPECT_EQ(files[0].sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(files[1].path, "work-0001/page-3.mp3");
    EXPECT_EQ(s.server.FileContent("work-0001/page-2.jpg"), "abc");

    // Publishing names only files that were uploaded.
    const auto publish = [&](const std::string& change) {
        // The change argument goes into the body as raw JSON, so a case can pass a list or, to
        // test the type check, a bare string.
        web::Request request = s.Task(HttpMethod::Put, "publishWork", token);
        request.SetBody(R"({"folderName":")" + folder + R"(","title":"書","change":)" + change +
                            R"(,"public":1,"product":"QL508"})",
                        "");
        return Json(s.Send(std::move(request)));
    };
    const auto published = publish(R"(["page-2.jpg","page-3.mp3"])");
    EXPECT_EQ(published["err"], 0);
    EXPECT_EQ(published["data"]["url"], s.server.BaseUrl() + "/works/" + folder);
    // An empty change list is valid: a work can be published again without new files.
    EXPECT_EQ(publish(R"([])")["err"], 0);
    // page-4.mp3 was over the size limit and never stored, so it cannot be named here.
    EXPECT_EQ(publish(R"(["page-4.mp3"])")["err"], "404");
    // The file exists, but the value is a string and not a list, so the form is refused before the
    // name matters.
    EXPECT_EQ(publish(R"("page-2.jpg")")["err"], "400");
}

TEST(StubCard, StoresTheCardAndAnswersWithItsAddressWithoutScheme) {
    StubClient s;
    web::Request card = web::Request::Post(s.server.CardUrl());
    card.AddMultipartField("To_User", "媽媽");
    // An empty field is still sent as a part, and it must count as present.
    card.AddMultipartField("From_User", "");
    card.AddMultipartField("Count_Text", "生日快樂");
    card.AddMultipartField("Languages", "Traditional");
    card.AddMultipartFile("Card_Img", "Jubiloam_Birthday_Img.jpg", "", base::Bytes{1, 2, 3});
    card.AddMultipartFile("Card_Audio", "Jubiloam_Birthday_audio.mp3", "", base::Bytes{'R', 'I', 'F', 'F'});
    const auto reply = Json(s.Send(std::move(card)));
    EXPECT_EQ(reply["error"], 0);
    EXPECT_EQ(reply["url"], "127.0.0.1:" + std::to_string(s.server.Port()) + "/cardshare/card.php?id=1");
    const auto cards = s.server.Cards();
    ASSERT_EQ(cards.size(), 1u);
    std::vector<std::string> names;
    for (const auto& part : cards[0].parts) names.push_back(part.name);
    // The parts are kept in the order they were sent, including the empty From_User.
    EXPECT_EQ(names, (std::vector<std::string>{"To_User", "From_User", "Count_Text", "Languages", "Card_Img",
                                               "Card_Audio"}));
    EXPECT_EQ(cards[0].Part("To_User")->content, "媽媽");
    EXPECT_EQ(cards[0].Part("Card_Img")->fileName, "Jubiloam_Birthday_Img.jpg");
    // Card files can be read back through the same call as uploads, under a folder named by the
    // card's id.
    EXPECT_EQ(s.server.FileContent("cardshare/1/Jubiloam_Birthday_audio.mp3"), "RIFF");

    web::Request incomplete = web::Request::Post(s.server.CardUrl());
    incomplete.AddMultipartField("To_User", "x");
    // With the other parts missing the card is refused with error 1, and the count below shows
    // that nothing of it was stored.
    EXPECT_EQ(Json(s.Send(std::move(incomplete)))["error"], 1);
    EXPECT_EQ(s.server.Cards().size(), 1u);
}
