#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <string_view>

#include "tools/stub-server/LoopbackServer.h"

namespace stub {

// What a recording route saw of a request.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    httplib::Params params;
    httplib::MultipartFormDataMap files;
};

// A server of plain routes for trying an HTTP client, listening on a free port of 127.0.0.1
// from construction to destruction:
//   GET  /hello       200 "hello web", text/plain, header X-Reply: yes
//   any  /echo        records the request; replies with its body
//   PUT  /upload      records the request; replies with the byte count
//   GET  /status/N    status N with body "status body"
//   GET  /redirect    302 to /hello
//   GET  /bad-gzip    claims gzip, sends bytes that are not
//   GET  /slow        answers only once the server is being torn down
//   GET  /pair        answers once two /pair requests are in, or at teardown
//   GET  /big/N       N bytes of the letter 'a', text/plain (gzip'd for a client that takes it)
//   GET  /endless     a chunked body that never ends (until the client goes away)
// Anything else is a 404.
class ProbeServer {
public:
    ProbeServer();
    ~ProbeServer();
    ProbeServer(const ProbeServer&) = delete;
    ProbeServer& operator=(const ProbeServer&) = delete;

    std::string Url(std::string_view path) const { return _server.Url(path); }
    SeenRequest LastSeen() const;
    int SlowArrivals() const;

private:
    void Install(httplib::Server& server);
    void Record(const httplib::Request& request);

    mutable std::mutex _mutex;
    int _slowArrivals = 0;
    int _pairArrivals = 0;
    SeenRequest _seen;
    LoopbackServer _server;
};

}  // namespace stub
