/*
 * Points the cloud client at a loopback server whose answers a test can replace task by task, and
 * checks the limits the client keeps: nesting depth, reply size, redirects, plain http addresses,
 * waiting time and the published address. HostileServer looks in the test's own answers first and
 * then in a table of sound ones, so a single altered answer meets an otherwise working login or
 * upload. A test makes the CloudWorld, then the server if it needs one, then calls PointAt, and
 * only after that starts a request.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CloudTestSupport.h"
#include "support/TaskErrorText.h"
#include "tasks/TimeoutError.h"
#include "tools/stub-server/LoopbackServer.h"

using cloud_test::CloudWorld;
using cloud_test::Events;
using testing_support::LogCapture;
using vexo::project::service::CloudService;
using vexo::project::service::ResponseData;

using testing_support::ErrorOf;

namespace {

// How the server answers one task ("token" for the token endpoint).
using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

// The maker's server as an attacker would run it on 127.0.0.1: every endpoint answers as a sound
// server would, except those the test gives an answer of its own. It counts what it was sent.
class HostileServer {
public:
    // With no answers given, the server is sound throughout. It starts in the constructor's body,
    // when the members that its handlers use are all built.
    explicit HostileServer(std::map<std::string, Answer> answers = {})
        : _answers(std::move(answers)), _server([this](httplib::Server& s) { Install(s); }) {
        _server.Start();
    }
    // Stopping here, before the members are destroyed, keeps a handler from running against an
    // answer map that is already gone.
    ~HostileServer() { _server.Stop(); }
    // The installed handlers hold `this`, so a copy would leave them pointing at the first object.
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    std::string Url(const std::string& path = "") const { return _server.Url(path); }
    int Requests() const { return _requests; }
    int Held() const { return _server.Held(); }
    stub::LoopbackServer& Loopback() { return _server; }

private:
    void Install(httplib::Server& server) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before any lookup, so requests that end in a 404 count as well. The counter
            // is atomic because handlers run on the server's threads while the test reads it from
            // its own.
            ++_requests;
            // The token endpoint is known by its path, the others by their `task` parameter. A
            // request that has neither finds no entry in the sound table and gets the 404.
            const std::string task =
                request.path == "/oauth/token" ? "token" : request.get_param_value("task");
            if (const auto it = _answers.find(task); it != _answers.end()) {
                it->second(request, response);
                return;
            }
            static const std::map<std::string, std::string> sound = {
                {"token",
                 R"({"access_token":"T0k3n","token_type":"Bearer","refresh_token":"R3fr","expires_in":60})"},
                {"autoLogin", R"({"err":0,"msg":"ok"})"},
                {"getUser", R"({"err":0,"data":{"account":"kid","nickname":"n","level":"3"}})"},
                {"createFolder", R"({"err":0,"data":{"folderName":"work-1"}})"},
                {"updateFile", R"({"err":0})"},
                {"publishWork", R"({"err":0,"data":{"url":"https://works.example/1"}})"}};
            const auto it = sound.find(task);
            if (it == sound.end()) {
                response.status = 404;
                return;
            }
            response.set_content(it->second, "application/json");
        };
        server.Get(".*", handle);
        server.Post(".*", handle);
        server.Put(".*", handle);
    }

    // Declared before `_server`, so these two are built before it and destroyed after it; its
    // handlers use both.
    std::map<std::string, Answer> _answers;
    std::atomic<int> _requests{0};
    stub::LoopbackServer _server;
};

// The body is moved into the closure, so the answer owns its text and can be given for any number
// of requests.
Answer Reply(std::string body) {
    return [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    };
}

// Each task operation of the client, against the region's server.
const std::map<std::string, std::function<tasks::Task<ResponseData>()>>& Tasks() {
    // The keys are the names under which HostileServer looks up its answers, so a test can spoil
    // one task and call the very operation that meets it. The calls are wrapped in lambdas so that
    // a request is made only after PointAt has set the address.
    static const std::map<std::string, std::function<tasks::Task<ResponseData>()>> tasks = {
        {"autoLogin", [] { return CloudService::AutoLogin("T0k3n", "R3fr"); }},
        {"getUser", [] { return CloudService::GetUser("T0k3n", "R3fr", "QL508"); }},
        {"createFolder", [] { return CloudService::CreateFolder("T0k3n", "R3fr", "QL508"); }},
        {"updateFile",
         [] {
             return CloudService::UpdateFile("T0k3n", "R3fr", "work-1", "page-2.jpg", base::Bytes{1, 2});
         }},
        {"publishWork",
         [] { return CloudService::PublishWork("T0k3n", "R3fr", "QL508", "work-1", "book", {}); }}};
    return tasks;
}

// The world's regions pointed at `address`, the world's own ("zh-TW") chosen again.
void PointAt(const std::string& address) {
    CloudService::PointDomainsAt(address);
    CloudService::SetDomainByLanguage("zh-TW");
}

}  // namespace

TEST(HostileServer, AReplyNestedTooDeepIsRefusedAsTheServersFault) {
    // Two objects around 200000 arrays make 200002 levels against a limit of 32. The brackets
    // balance, so the text is well-formed JSON and its depth is the only ground for refusing it.
    const std::string deep =
        R"({"err":0,"data":{"deep":)" + std::string(200000, '[') + std::string(200000, ']') + "}}";
    for (const auto& [task, call] : Tasks()) {
        SCOPED_TRACE(task);
        CloudWorld w;
        HostileServer server({{task, Reply(deep)}});
        PointAt(server.Url());
        auto request = call();
        ASSERT_TRUE(w.Run(request));
        EXPECT_NE(ErrorOf(request).find("the reply nests deeper than 32 levels"), std::string::npos)
            << ErrorOf(request);
    }
    // The login takes the failure road; a reply as deep as the server's own is read.
    CloudWorld w;
    // The token and autoLogin steps get sound answers here, so the login gets as far as getUser
    // and fails on its reply.
    HostileServer server({{"getUser", Reply(deep)}});
    PointAt(server.Url());
    Events events(*w.cloud);
    ASSERT_TRUE(w.RunLogin());
    ASSERT_EQ(events.login.size(), 1u);
    // rfind with position 0 looks only at the start of the string, which makes this a "begins
    // with" test; the reason after "failure " is left open.
    EXPECT_EQ(events.login[0].rfind("failure ", 0), 0u) << events.login[0];
    EXPECT_NO_THROW(vexo::project::service::json::Parse(std::string(30, '[') + std::string(30, ']')));
}

TEST(HostileServer, AReplyPastOneMebibyteIsStoppedAndOnlyItsHeadIsLogged) {
    struct Case {
        const char* what;
        Answer answer;
        bool fails;
    };
    const std::string padded = R"({"err":0,"data":{"account":"kid","pad":")";
    // 40 + 300000 + 3 = 300043 bytes: well below the limit of 1048576, yet far longer than the log
    // may show.
    const std::string fitting = padded + std::string(300000, 'a') + "\"}}";
    const std::vector<Case> cases{
        // Gzip'd on the wire to a few kilobytes; it inflates to 8 MB.
        {"an inflating reply", Reply(padded + std::string(8 << 20, 'a') + "\"}}"), true},
        {"an endless reply",
         [](const httplib::Request&, httplib::Response& response) {
             response.set_chunked_content_provider("application/json",
                                                   [](std::size_t, httplib::DataSink& sink) {
                                                       // The provider never reports an end, so the response
                                                       // lasts until the client breaks off and the write
                                                       // fails. Sixteen chunks of 65536 bytes fill the
                                                       // limit exactly; the seventeenth passes it.
                                                       const std::string chunk(64 * 1024, ' ');
                                                       return sink.write(chunk.data(), chunk.size());
                                                   });
         },
         true},
        {"a long reply that fits", Reply(fitting), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloudWorld w;
        HostileServer server({{"getUser", c.answer}});
        PointAt(server.Url());
        LogCapture log;
        auto request = CloudService::GetUser("T0k3n", "R3fr", "QL508");
        ASSERT_TRUE(w.Run(request));
        EXPECT_EQ(request.IsFaulted(), c.fails) << ErrorOf(request);
        if (c.fails) {
            // The inflating reply is small on the wire, so it meets this error only if the limit
            // counts the bytes after inflation.
            EXPECT_EQ(ErrorOf(request), "the response is larger than 1048576 bytes");
        }
        const int line = log.IndexOf("responseCode:");
        // Asserted because the index is cast to an unsigned type for the lookup below, where a
        // negative value would become a huge one.
        ASSERT_GE(line, 0);
        EXPECT_LT(log.Lines()[static_cast<std::size_t>(line)].size(), 3000u) << "only the head of the reply";
        if (!c.fails) {
            // The shortened line still tells the full size, here "aaaa... (300043 bytes in all)".
            EXPECT_TRUE(log.Contains("aaaa... (" + std::to_string(fitting.size()) + " bytes in all)"));
        }
        // Matters most for the endless reply: refusing it must also abort the transfer, or the
        // request would stay pending.
        EXPECT_FALSE(web::EngineWebClient::Current().HasPending());
    }
}

TEST(HostileServer, RedirectsAreNotFollowedSoTheCredentialsStayWithTheRegion) {
    // One server for all three cases, made outside the loop, so the single count at the end covers
    // every redirect.
    HostileServer foreign;
    const auto redirect = [&foreign](const httplib::Request& request, httplib::Response& response) {
        // A 307 asks the client to repeat the same method and body at the new address, so a client
        // that followed it would send the form on to the other server.
        response.set_redirect(foreign.Url(request.path), 307);
    };
    for (const std::string task : {"token", "autoLogin", "getUser"}) {
        SCOPED_TRACE(task);
        CloudWorld w;
        HostileServer server({{task, redirect}});
        PointAt(server.Url());
        w.StoreLogin();
        Events events(*w.cloud);
        LogCapture log;
        ASSERT_TRUE(w.RunLogin());
        ASSERT_EQ(events.login.size(), 1u);
        EXPECT_EQ(events.login[0].rfind("failure ", 0), 0u) << events.login[0];
        EXPECT_TRUE(log.Contains("the server answered with a redirect (HTTP 307), which is not followed"));
        EXPECT_FALSE(log.Contains("Pw-kid-7731"));
    }
    EXPECT_EQ(foreign.Requests(), 0) << "nothing reached the other server";
}

TEST(HostileServer, PlainHttpBeyondThisMachineIsRefusedBeforeAnythingIsSent) {
    for (const std::string address :
         {"http://192.0.2.1:9", "http://example.com", "http://127.0.0.1.example.com",
          "http://127.0.0.1@example.com", "http://localhost.example.com:80"}) {
        SCOPED_TRACE(address);
        CloudWorld w;
        PointAt(address);
        w.StoreLogin();
        Events events(*w.cloud);
        LogCapture log;
        ASSERT_TRUE(w.RunLogin());
        ASSERT_EQ(events.login.size(), 1u);
        EXPECT_EQ(events.login[0].rfind("failure ", 0), 0u) << events.login[0];
        // Exactly one error line is required, which also guarantees that the lookup on the next
        // line finds something.
        ASSERT_EQ(log.Count("Error: "), 1) << (log.Lines().empty() ? "" : log.Lines().front());
        const std::string line = log.Lines()[static_cast<std::size_t>(log.IndexOf("Error: "))];
        EXPECT_NE(line.find("the server region \"zh-TW\" has the plain http:// address"), std::string::npos)
            << line;
        EXPECT_FALSE(web::EngineWebClient::Current().HasPending()) << "nothing was sent";
        auto upload = w.cloud->Upload();
        ASSERT_TRUE(w.Run(upload));
        EXPECT_EQ(events.upload.size(), 1u) << "the upload fails the same way";
    }
    // This machine is reached over plain http: the stand-ins. A closed port answers at once.
    for (const std::string address : {"http://127.0.0.1:1", "http://127.5.6.7:1", "http://localhost:1",
                                      "http://LOCALHOST:1", "http://[::1]:1", "http://user@127.0.0.1:1"}) {
        SCOPED_TRACE(address);
        CloudWorld w;
        PointAt(address);
        LogCapture log;
        auto token = CloudService::Token("kid", "pw");
        ASSERT_TRUE(w.Run(token));
        // These requests fail too, because the port is closed. What counts is the kind of failure:
        // it must come from the connection and not from the rule about plain http. The list covers
        // another 127.x.x.x address, localhost in capitals, the IPv6 loopback and a user name
        // before a local host.
        EXPECT_TRUE(token.IsFaulted());
        EXPECT_EQ(log.Count("Error: "), 0) << ErrorOf(token);
        EXPECT_EQ(ErrorOf(token).find("plain http://"), std::string::npos) << ErrorOf(token);
    }
}

TEST(HostileServer, ATimedOutRequestIsAbortedSoNothingIsLeftPending) {
    CloudWorld w;
    // The lambda refers to `server` while that is still being built, which works because it first
    // runs when a request arrives. Hold keeps the handler waiting, so the client sees an open
    // connection without an answer.
    HostileServer server({{"token", [&server](const httplib::Request&, httplib::Response& response) {
                               server.Loopback().Hold({});
                               response.set_content("{}", "application/json");
                           }}});
    PointAt(server.Url());
    w.StoreLogin();
    Events events(*w.cloud);
    auto login = w.cloud->Login();
    login.Start();
    // Time is moved on only once the server holds the request, so the timeout meets one that is
    // under way.
    ASSERT_TRUE(w.StepUntil([&] { return server.Held() == 1; }));
    w.StepPastTimeout();
    w.t.Step();
    // Compares the whole list, so a second report after the timeout would fail as well.
    ASSERT_EQ(events.login, std::vector<std::string>{"failure Timeout"});
    EXPECT_FALSE(web::EngineWebClient::Current().HasPending())
        << "the silent request would tie virtual time to real time";
}

TEST(HostileServer, APublishedAddressTheBrowserWillNotOpenIsAnUploadFailure) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Refused are other schemes in any letter case, an address without a scheme, one without a
    // host, and one with a space or a line break. The last two cases show that an upper-case
    // scheme and a query are accepted.
    for (const Case c :
         {Case{"javascript:alert(1)", false}, Case{"JavaScript://works.example/%0aalert(1)", false},
          Case{"file:///etc/passwd", false}, Case{"data:text/html,hi", false},
          Case{"//works.example/1", false}, Case{"https://", false}, Case{"https://works.example/a b", false},
          Case{"https://works.example/1\n", false}, Case{"https://works.example/1", true},
          Case{"HTTP://Works.example/1?a=b", true}}) {
        SCOPED_TRACE(c.url);
        CloudWorld w;
        // Built and dumped by the JSON library so that the line break in one address is escaped.
        // Pasted in raw, it would make the reply invalid JSON, and the test would meet a parse
        // error instead of the address check.
        nlohmann::json reply = {{"err", 0}, {"data", {{"url", c.url}}}};
        HostileServer server({{"publishWork", Reply(reply.dump())}});
        PointAt(server.Url());
        w.StoreLogin();
        Events events(*w.cloud);
        ASSERT_TRUE(w.RunUpload());
        ASSERT_EQ(events.upload.size(), 1u);
        if (c.opens) {
            EXPECT_EQ(events.upload[0], std::string("success ") + c.url);
        } else {
            EXPECT_EQ(
                events.upload[0],
                "failure the reply's \"url\" is not an http:// or https:// address the browser can open");
        }
    }
}
