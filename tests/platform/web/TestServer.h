#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace web_test {

// What a recording route saw of a request.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    httplib::Params params;
    httplib::MultipartFormDataMap files;
};

// An HTTP server on 127.0.0.1 at a free port, serving on its own thread for its lifetime.
//   GET  /hello       200 "hello web", text/plain, header X-Reply: yes
//   any  /echo        records the request; replies with its body
//   PUT  /upload      records the request; replies with the byte count
//   GET  /status/N    status N with body "status body"
//   GET  /redirect    302 to /hello
//   GET  /bad-gzip    claims gzip, sends bytes that are not
//   GET  /slow        answers only once the server is being torn down
//   GET  /pair        answers once two /pair requests are in, or at teardown
// Anything else is httplib's 404.
class TestServer {
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    std::string Url(std::string_view path) const;
    SeenRequest LastSeen() const;
    int SlowArrivals() const;

private:
    void Record(const httplib::Request& request);
    // Blocks a handler until `ready` holds or the server is torn down.
    template <typename Ready>
    void Hold(Ready ready);

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _releasing = false;
    int _slowArrivals = 0;
    int _pairArrivals = 0;
    SeenRequest _seen;
};

}  // namespace web_test
