/*
 * Registers the routes, binds a free loopback port and serves from a background thread until
 * destruction. Handlers run on httplib's threads while tests read from their own, so the last
 * request, the arrival counters and the release flag are guarded by one mutex. Blocked handlers
 * wait in Hold on a condition variable that the destructor signals before it stops the server.
 */
#include "platform/web/TestServer.h"

#include <stdexcept>

namespace web_test {

TestServer::TestServer() {
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content(request.body, "application/octet-stream");
    };
    _server.Get("/echo", record);
    _server.Put("/echo", record);
    _server.Post("/echo", record);
    _server.Delete("/echo", record);
    _server.Put("/upload", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content(std::to_string(request.body.size()), "text/plain");
    });
    _server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Reply", "yes");
        response.set_content("hello web", "text/plain");
    });
    _server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("status body", "text/plain");
    });
    _server.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/hello", 302);
    });
    _server.Get("/bad-gzip", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content("these bytes are not gzip", "application/octet-stream");
    });
    _server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
        {
            // The lock is scoped to the count because Hold takes the same mutex, which isn't
            // recursive.
            std::lock_guard lock(_mutex);
            ++_slowArrivals;
        }
        // This condition never comes true, so only teardown lets the handler go on.
        Hold([] { return false; });
        response.set_content("late", "text/plain");
    });
    _server.Get("/pair", [this](const httplib::Request&, httplib::Response& response) {
        {
            std::lock_guard lock(_mutex);
            ++_pairArrivals;
        }
        // The first /pair handler is asleep in Hold and has to be woken to see the count reach 2.
        _changed.notify_all();
        Hold([this] { return _pairArrivals >= 2; });
        response.set_content("pair", "text/plain");
    });

    // Binding before the thread starts means the port is known, and a failure can throw, while
    // there is no thread to join.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("test server could not bind");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // stop() does nothing to a server whose accept loop has not started yet, so the loop must be
    // running before anyone may tear the server down. The socket already listens; this is brief.
    while (!_server.is_running()) std::this_thread::yield();
}

// The flag must be set before stop() and join(): a handler still blocked in Hold would keep the
// serving thread from finishing, and join() would wait forever.
TestServer::~TestServer() {
    {
        std::lock_guard lock(_mutex);
        _releasing = true;
    }
    _changed.notify_all();
    _server.stop();
    _thread.join();
}

std::string TestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

// Returns a copy made under the lock, so a later request can't change what the caller is reading.
SeenRequest TestServer::LastSeen() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

int TestServer::SlowArrivals() const {
    std::lock_guard lock(_mutex);
    return _slowArrivals;
}

void TestServer::Record(const httplib::Request& request) {
    std::lock_guard lock(_mutex);
    _seen = {request.method, request.path, request.body, request.headers, request.params, request.files};
}

// `ready` runs with _mutex held: it may read the guarded fields but must not lock the mutex
// itself.
template <typename Ready>
void TestServer::Hold(Ready ready) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _releasing || ready(); });
}

}  // namespace web_test
