/*
 * Drives the web client against a live local server and checks both ends: the response the caller
 * gets and the request the server recorded. Fetch sends one request and polls until it completes,
 * so LastSeen read afterwards describes that request. Together the tests fix how outcomes are
 * sorted: a status of 400 or more is a protocol error, no usable connection or answer is a
 * connection error, and a body that can't be decoded or exceeds its limit is a data processing
 * error.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "platform/web/WebTestLoop.h"
#include "tools/stub-server/ProbeServer.h"
#include "web/WebClient.h"

namespace {

using web::HttpMethod;
using web::Request;
using web::Result;
using web_test::Fetch;

// Every test gets a fresh server and client. Members are destroyed in reverse order, so the client
// goes first and the server is still up while it shuts down.
class WebClientHttpTest : public ::testing::Test {
protected:
    stub::ProbeServer server;
    web::WebClient client;
};

TEST_F(WebClientHttpTest, GetDeliversBodyStatusAndHeadersLookedUpWithoutCase) {
    const auto response = Fetch(client, Request::Get(server.Url("/hello")));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::Success);
    EXPECT_EQ(response->responseCode, 200);
    EXPECT_EQ(response->Text(), "hello web");
    EXPECT_EQ(response->error, "");
    EXPECT_EQ(response->url, server.Url("/hello"));
    EXPECT_EQ(response->Header("X-Reply"), "yes");
    EXPECT_EQ(response->Header("x-reply"), "yes");
    EXPECT_EQ(response->Header("CONTENT-TYPE"), "text/plain");
    // An absent header gives a result that tests false, which keeps it apart from a header that is
    // present.
    EXPECT_FALSE(response->Header("X-Absent"));
    EXPECT_FALSE(client.HasPending());
}

// An error status is still a complete response: the code and the server's body reach the caller
// along with the status line as the error text.
TEST_F(WebClientHttpTest, HttpErrorStatusIsAProtocolErrorWithTheStatusLine) {
    struct Case {
        const char* path;
        long code;
        const char* error;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"/nothing-here", 404, "HTTP/1.1 404 Not Found", ""},
        {"/status/400", 400, "HTTP/1.1 400 Bad Request", "status body"},
        {"/status/500", 500, "HTTP/1.1 500 Internal Server Error", "status body"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto response = Fetch(client, Request::Get(server.Url(c.path)));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->result, Result::ProtocolError);
        EXPECT_EQ(response->responseCode, c.code);
        EXPECT_EQ(response->error, c.error);
        EXPECT_EQ(response->Text(), c.body);
    }
}

// The body isn't checked, because a 204 response carries none.
TEST_F(WebClientHttpTest, StatusBelow400IsASuccess) {
    const auto response = Fetch(client, Request::Get(server.Url("/status/204")));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::Success);
    EXPECT_EQ(response->responseCode, 204);
}

// A socket bound to a loopback port but never listening: connecting to it is refused.
class ClosedPort {
public:
    ClosedPort() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed address leaves the port at 0, which asks the system to pick a free one;
        // getsockname then reads back which port it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // getsockname reads this as the buffer size and overwrites it with the size of the
        // address, so it must be set beforehand.
        socklen_t length = sizeof(address);
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("could not reserve a port");
        // The port comes back in network byte order and has to be converted before it is printed
        // into a URL.
        _port = ntohs(address.sin_port);
    }
    // The socket stays open for the object's lifetime, so the port remains reserved and nothing
    // else can start listening there during the test.
    ~ClosedPort() { ::close(_fd); }
    // A copy would close the same descriptor a second time.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int Port() const { return _port; }

private:
    int _fd;
    int _port = 0;
};

TEST_F(WebClientHttpTest, RefusedConnectionIsAConnectionErrorNotAProtocolError) {
    const ClosedPort closed;
    const auto response =
        Fetch(client, Request::Get("http://127.0.0.1:" + std::to_string(closed.Port()) + "/x"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::ConnectionError);
    EXPECT_EQ(response->responseCode, 0);
    EXPECT_EQ(response->error, "Couldn't connect to server");
    // The short error text is the same for every refused connection; the detail has to name the
    // port that was tried.
    EXPECT_NE(response->errorDetail.find(std::to_string(closed.Port())), std::string::npos)
        << response->errorDetail;
}

TEST_F(WebClientHttpTest, MalformedUrlIsAConnectionError) {
    // Ports end at 65535, so this URL can't be used at all. The failure must still arrive through
    // the completion callback like any other, not as an exception from Send.
    const auto response = Fetch(client, Request::Get("http://127.0.0.1:99999999/"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::ConnectionError);
    EXPECT_FALSE(response->error.empty());
}

TEST_F(WebClientHttpTest, EachMethodReachesTheServerWithItsBody) {
    struct Case {
        Request request;
        const char* method;
        const char* body;
    };
    std::vector<Case> cases;
    cases.push_back({Request::Get(server.Url("/echo")), "GET", ""});
    cases.push_back({Request::Delete(server.Url("/echo")), "DELETE", ""});
    cases.push_back({Request::Put(server.Url("/echo"), base::Bytes{'p', 'u', 't'}), "PUT", "put"});
    cases.push_back({Request::Post(server.Url("/echo")).SetBody("posted", "text/plain"), "POST", "posted"});
    // A PUT built without a body must still go out as a PUT, with an empty body.
    cases.push_back({Request(HttpMethod::Put, server.Url("/echo")), "PUT", ""});
    for (auto& c : cases) {
        SCOPED_TRACE(c.method);
        const auto response = Fetch(client, c.request);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->result, Result::Success);
        EXPECT_EQ(response->Text(), c.body);
        // All cases share one server. Reading the record here is sound because Fetch has returned,
        // so the request has been answered and the next one isn't sent yet.
        const auto seen = server.LastSeen();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body);
    }
}

TEST_F(WebClientHttpTest, PutSendsRawBytesWithTheirContentType) {
    // Zero bytes would cut the body short if it were handled as a C string, and the CR LF pair
    // would change under any text conversion.
    const base::Bytes bytes = {0x00, 0xff, 0x10, '\r', '\n', 0x00, 'z'};
    struct Case {
        const char* contentType;
        bool expectHeader;
    };
    // An empty content type means that no Content-Type header is sent at all. That differs from
    // leaving the argument out, which gives application/octet-stream.
    const std::vector<Case> cases = {
        {"application/json", true}, {"application/octet-stream", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentType);
        const auto response = Fetch(client, Request::Put(server.Url("/echo"), bytes, c.contentType));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->result, Result::Success);
        EXPECT_EQ(response->body, bytes);
        const auto seen = server.LastSeen();
        EXPECT_EQ(seen.method, "PUT");
        EXPECT_EQ(seen.body, std::string(bytes.begin(), bytes.end()));
        EXPECT_EQ(seen.headers.count("Content-Type"), c.expectHeader ? 1u : 0u);
        if (c.expectHeader) {
            EXPECT_EQ(seen.headers.find("Content-Type")->second, c.contentType);
        }
    }
}

TEST_F(WebClientHttpTest, PutWithoutAContentTypeDefaultsToOctetStream) {
    // The content type argument is left out here, not passed as an empty string, so the default
    // applies.
    Fetch(client, Request::Put(server.Url("/echo"), base::Bytes{1, 2, 3}));
    const auto seen = server.LastSeen();
    EXPECT_EQ(seen.headers.count("Content-Type"), 1u);
    EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/octet-stream");
}

TEST_F(WebClientHttpTest, FormFieldsArriveDecodedWhateverTheyHold) {
    // The values hold the characters that structure a form body ("&", "=", "%", "+") as well as
    // non-ASCII text, an empty value and a space in a name. Any left unescaped would split a field
    // or change its value.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"grant_type", "password"},
        {"username", "ann o'neil & co"},
        {"password", "p@ss=w%rd+/?#;"},
        {"greeting", "你好，世界"},
        {"empty", ""},
        {"key with space", "v"},
    };
    // With the default content type, and with a Content-Type header of the caller's own (which
    // must replace the default, not add a second one).
    for (const bool ownHeader : {false, true}) {
        SCOPED_TRACE(ownHeader ? "own header" : "default");
        Request request = Request::Post(server.Url("/echo"));
        // The name is in lower case on purpose: the client must recognise it as the same header as
        // its default Content-Type, or the server would count two.
        if (ownHeader) request.AddHeader("content-type", "application/x-www-form-urlencoded");
        for (const auto& [name, value] : fields) request.AddFormField(name, value);
        const auto response = Fetch(client, request);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->result, Result::Success);
        const auto seen = server.LastSeen();
        EXPECT_EQ(seen.headers.count("Content-Type"), 1u);
        EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
        EXPECT_EQ(seen.params.size(), fields.size());
        for (const auto& [name, value] : fields) {
            ASSERT_EQ(seen.params.count(name), 1u) << name;
            EXPECT_EQ(seen.params.find(name)->second, value) << name;
        }
        // rfind with position 0 matches only at the start, so this is a prefix test. Looking
        // fields up by name says nothing about their order, so it is checked on the raw body.
        EXPECT_EQ(seen.body.rfind("grant_type=password&username=", 0), 0u) << "fields keep their order";
    }
}

TEST_F(WebClientHttpTest, MultipartCarriesTextFieldsAndAFilePart) {
    // The bytes include CR LF followed by two dashes, which is how a multipart delimiter begins.
    // The part must still arrive whole, zero bytes included.
    base::Bytes picture = {0xff, 0xd8, 0xff, 0x00, '\r', '\n', '-', '-', 0x00, 0xd9};
    Request request = Request::Post(server.Url("/echo"));
    request.AddMultipartField("title", "第1页 page")
        .AddMultipartField("note", "a&b=c\r\n--")
        .AddMultipartFile("picture", "page 1.jpg", "image/jpeg", picture);
    const auto response = Fetch(client, request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::Success);

    const auto seen = server.LastSeen();
    // Only the prefix is compared, so the test doesn't depend on which boundary was chosen.
    EXPECT_EQ(seen.headers.find("Content-Type")->second.rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(seen.files.size(), 3u);
    EXPECT_EQ(seen.files.find("title")->second.content, "第1页 page");
    // An empty file name is what marks a part as a plain field and not a file.
    EXPECT_EQ(seen.files.find("title")->second.filename, "");
    EXPECT_EQ(seen.files.find("note")->second.content, "a&b=c\r\n--");
    const auto& file = seen.files.find("picture")->second;
    EXPECT_EQ(file.filename, "page 1.jpg");
    EXPECT_EQ(file.content_type, "image/jpeg");
    EXPECT_EQ(file.content, std::string(picture.begin(), picture.end()));
}

TEST_F(WebClientHttpTest, AFilePartWithoutATypeGoesAsPlainBytesWhateverItsName) {
    Request request = Request::Post(server.Url("/echo"));
    // Most of these names have extensions that suggest a type. The client must not derive one from
    // them: an empty type always goes out as the octet-stream constant.
    for (const char* name : {"card.jpg", "voice.mp3", "page.png", "notes.txt", "data"})
        request.AddMultipartFile(name, name, "", base::Bytes{1, 2, 3});
    ASSERT_TRUE(Fetch(client, request));
    const auto seen = server.LastSeen();
    ASSERT_EQ(seen.files.size(), 5u);
    for (const auto& [name, file] : seen.files) EXPECT_EQ(file.content_type, Request::kOctetStream) << name;
}

TEST_F(WebClientHttpTest, RequestHeadersReachTheServerInOrder) {
    Request request = Request::Get(server.Url("/echo"));
    request.AddHeader("Authorization", "Bearer abc.def")
        .AddHeader("X-Product", "book-1")
        .AddHeader("X-Twice", "one")
        .AddHeader("X-Twice", "two");
    ASSERT_TRUE(Fetch(client, request));
    const auto seen = server.LastSeen();
    EXPECT_EQ(seen.headers.find("Authorization")->second, "Bearer abc.def");
    EXPECT_EQ(seen.headers.find("x-product")->second, "book-1");
    // A repeated name must reach the server as two separate entries in the order added, neither
    // merged nor replaced by the later one.
    const auto [first, last] = seen.headers.equal_range("X-Twice");
    std::vector<std::string> twice;
    for (auto it = first; it != last; ++it) twice.push_back(it->second);
    EXPECT_EQ(twice, (std::vector<std::string>{"one", "two"}));
}

// The check happens in AddHeader, before anything is sent. A line break in a value would start a
// new header line, and a colon in a name would end the name early.
TEST_F(WebClientHttpTest, HeadersThatWouldBreakTheRequestAreRefused) {
    Request request = Request::Get(server.Url("/echo"));
    EXPECT_THROW(request.AddHeader("X-Bad", "a\r\nX-Injected: 1"), std::invalid_argument);
    EXPECT_THROW(request.AddHeader("X:Bad", "a"), std::invalid_argument);
    EXPECT_THROW(request.AddHeader("", "a"), std::invalid_argument);
    // A refused header must leave the request unchanged, with no half-added entry.
    EXPECT_TRUE(request.Headers().empty());
}

TEST_F(WebClientHttpTest, RedirectsAreFollowedUnlessSwitchedOff) {
    const auto followed = Fetch(client, Request::Get(server.Url("/redirect")));
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->result, Result::Success);
    EXPECT_EQ(followed->responseCode, 200);
    EXPECT_EQ(followed->Text(), "hello web");
    EXPECT_EQ(followed->Header("X-Reply"), "yes");
    EXPECT_FALSE(followed->Header("Location")) << "only the last response's headers";

    // With redirects off the 302 itself is the answer. It counts as a success because the status
    // is below 400, and its Location header is left for the caller to act on.
    const auto kept = Fetch(client, Request::Get(server.Url("/redirect")).SetFollowRedirects(false));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->result, Result::Success);
    EXPECT_EQ(kept->responseCode, 302);
    EXPECT_EQ(kept->Header("Location"), "/hello");
}

TEST_F(WebClientHttpTest, AResponseLargerThanItsLimitIsStoppedAsADataProcessingError) {
    // The limit is inclusive: 1 << 20 is 1048576, so a body of exactly that size fits, while
    // 3000000 bytes and the endless body are stopped.
    struct Case {
        const char* path;
        bool fits;
    };
    // 3 MB of one letter crosses the wire gzip'd in a few kilobytes: the limit counts what it
    // inflates to. The endless body would never end without it.
    for (const Case c : {Case{"/big/1000", true}, Case{"/big/1048576", true}, Case{"/big/3000000", false},
                         Case{"/endless", false}}) {
        SCOPED_TRACE(c.path);
        const auto response = Fetch(client, Request::Get(server.Url(c.path)).SetMaxResponseBytes(1 << 20));
        ASSERT_TRUE(response);
        if (c.fits) {
            EXPECT_EQ(response->result, Result::Success);
            continue;
        }
        EXPECT_EQ(response->result, Result::DataProcessingError);
        EXPECT_EQ(response->error, "the response is larger than 1048576 bytes");
        // A stopped response may keep part of its body, but never more than the limit.
        EXPECT_LE(response->body.size(), 1u << 20);
    }
    // Stopping a transfer midway must also remove it from the client, or it would stay pending for
    // good.
    EXPECT_FALSE(client.HasPending());
    const auto unlimited = Fetch(client, Request::Get(server.Url("/big/3000000")));
    ASSERT_TRUE(unlimited);
    EXPECT_EQ(unlimited->body.size(), 3000000u) << "no limit unless one is set";
}

TEST_F(WebClientHttpTest, BodyThatCannotBeDecodedIsADataProcessingError) {
    const auto response = Fetch(client, Request::Get(server.Url("/bad-gzip")));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::DataProcessingError);
    // The status line arrived intact, so the code stays 200 although the result is a failure;
    // callers can't judge success by the code alone.
    EXPECT_EQ(response->responseCode, 200);
    EXPECT_FALSE(response->error.empty());
}

TEST_F(WebClientHttpTest, TimeoutEndsAnUnansweredRequestAsAConnectionError) {
    const auto response = Fetch(client, Request::Get(server.Url("/slow")).SetTimeout(0.05));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::ConnectionError);
    // A timeout shares its result with a refused connection, so the error text is what tells the
    // two apart.
    EXPECT_EQ(response->error, "Timeout was reached");
}

TEST_F(WebClientHttpTest, TraceNeverShowsHeaderValuesOrBodies) {
    // Declared before the sink, whose callback writes to it, so it is destroyed after the sink.
    std::vector<std::string> lines;
    const base::ScopedLogSink sink([&lines](base::LogType type, const std::string& line) {
        if (type == base::LogType::Trace) lines.push_back(line);
    });
    // Tracing is switched through a global setting, so a destructor turns it off even if the test
    // leaves early.
    struct TraceOn {
        TraceOn() { base::Log::SetTrace(true); }
        ~TraceOn() { base::Log::SetTrace(false); }
    };
    // The object is built inside the optional. Assigning a temporary would run that temporary's
    // destructor and switch tracing off again at once.
    std::optional<TraceOn> trace(std::in_place);
    // A different marker is planted in each place: the query, the body, both Authorization headers
    // and the form field. A failure therefore shows which one leaked.
    Request put = Request::Put(server.Url("/echo?token=in-query"), base::Bytes{'b', 'o', 'd', 'y', '-', 's'});
    put.AddHeader("Authorization", "Bearer secret-token");
    Request form = Request::Post(server.Url("/echo"));
    form.AddHeader("Authorization", "Basic c2VjcmV0").AddFormField("password", "hunter2");
    Fetch(client, put);
    Fetch(client, form);
    trace.reset();

    // Without this check the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines)
        for (const char* secret : {"secret-token", "c2VjcmV0", "hunter2", "body-s", "in-query"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
