#include "tools/stub-server/LoopbackServer.h"

#include <sys/socket.h>

#include <stdexcept>
#include <utility>

#include "tools/stub-server/ConnectionQueue.h"

namespace stub {
namespace {

// cpp-httplib listens with a backlog of 5; a burst of connections beyond it would wait for the
// client's SYN retry (a second or more). The listening socket is asked for a longer queue.
constexpr int kBacklog = 512;

}  // namespace

LoopbackServer::LoopbackServer(Routes routes) : _routes(std::move(routes)) {}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start(int port) {
    if (_server) return;
    auto server = std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new ConnectionQueue(kMaxConnections); };
    // One request per connection: no idle connection keeps a worker, and a fault affects one
    // request only.
    server->set_keep_alive_max_count(1);
    int listening = -1;
    server->set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    _routes(*server);

    const int wanted = port != 0 ? port : _port;
    if (wanted != 0) {
        if (!server->bind_to_port("127.0.0.1", wanted))
            throw std::runtime_error("the loopback server cannot listen on 127.0.0.1:" +
                                     std::to_string(wanted));
        _port = wanted;
    } else {
        _port = server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("the loopback server cannot bind a port of 127.0.0.1");
    }
    if (listening >= 0) ::listen(listening, kBacklog);

    httplib::Server* raw = server.get();
    _thread = std::thread([raw] { raw->listen_after_bind(); });
    // stop() does nothing to a server whose accept loop has not started, so the loop must run
    // before anyone may stop it. The socket already listens; this is brief.
    while (!raw->is_running()) std::this_thread::yield();
    _server = std::move(server);
}

void LoopbackServer::Stop() {
    if (!_server) return;
    {
        std::lock_guard lock(_holdMutex);
        _stopping = true;
        ++_releases;
    }
    _holdChanged.notify_all();
    _server->stop();
    _thread.join();
    _server.reset();
    std::lock_guard lock(_holdMutex);
    _stopping = false;
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

LoopbackServer::HoldEnd LoopbackServer::Hold(const std::function<bool()>& ready,
                                             std::optional<std::chrono::milliseconds> timeout) {
    std::unique_lock lock(_holdMutex);
    if (_stopping) return HoldEnd::Released;
    const unsigned long releases = _releases;
    ++_held;
    const auto done = [&] { return _releases != releases || (ready && ready()); };
    bool ended = true;
    if (timeout)
        ended = _holdChanged.wait_for(lock, *timeout, done);
    else
        _holdChanged.wait(lock, done);
    --_held;
    if (_releases != releases) return HoldEnd::Released;
    return ended ? HoldEnd::Ready : HoldEnd::TimedOut;
}

void LoopbackServer::Notify() {
    { std::lock_guard lock(_holdMutex); }
    _holdChanged.notify_all();
}

void LoopbackServer::Release() {
    {
        std::lock_guard lock(_holdMutex);
        ++_releases;
    }
    _holdChanged.notify_all();
}

int LoopbackServer::Held() const {
    std::lock_guard lock(_holdMutex);
    return _held;
}

}  // namespace stub
