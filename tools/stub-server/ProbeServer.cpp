#include "tools/stub-server/ProbeServer.h"

namespace stub {

ProbeServer::ProbeServer() : _server([this](httplib::Server& server) { Install(server); }) {
    _server.Start();
}

ProbeServer::~ProbeServer() {
    _server.Stop();
}

void ProbeServer::Install(httplib::Server& server) {
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content(request.body, "application/octet-stream");
    };
    server.Get("/echo", record);
    server.Put("/echo", record);
    server.Post("/echo", record);
    server.Delete("/echo", record);
    server.Put("/upload", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_content(std::to_string(request.body.size()), "text/plain");
    });
    server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Reply", "yes");
        response.set_content("hello web", "text/plain");
    });
    server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("status body", "text/plain");
    });
    server.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/hello", 302);
    });
    server.Get("/bad-gzip", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content("these bytes are not gzip", "application/octet-stream");
    });
    server.Get(R"(/big/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(std::stoul(request.matches[1]), 'a'), "text/plain");
    });
    server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(64 * 1024, 'z');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
        {
            std::lock_guard lock(_mutex);
            ++_slowArrivals;
        }
        _server.Hold({});
        response.set_content("late", "text/plain");
    });
    server.Get("/pair", [this](const httplib::Request&, httplib::Response& response) {
        {
            std::lock_guard lock(_mutex);
            ++_pairArrivals;
        }
        _server.Notify();
        _server.Hold([this] {
            std::lock_guard lock(_mutex);
            return _pairArrivals >= 2;
        });
        response.set_content("pair", "text/plain");
    });
}

SeenRequest ProbeServer::LastSeen() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

int ProbeServer::SlowArrivals() const {
    std::lock_guard lock(_mutex);
    return _slowArrivals;
}

void ProbeServer::Record(const httplib::Request& request) {
    std::lock_guard lock(_mutex);
    _seen = {request.method, request.path, request.body, request.headers, request.params, request.files};
}

}  // namespace stub
