#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace stub {

// An HTTP server on 127.0.0.1, serving on threads of its own for as long as it listens. Each
// connection carries one request and has a worker thread of its own (ConnectionQueue), so
// requests that take their time do not queue behind each other.
//
// It can stop listening and listen again on the same port: routes are installed afresh on every
// start. Handlers may hold a request (Hold) until something happens; stopping releases every
// hold, so a stop never waits for a request that is held on purpose.
class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;
    enum class HoldEnd { Ready, TimedOut, Released };

    static constexpr std::size_t kMaxConnections = 256;

    explicit LoopbackServer(Routes routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Listens on 127.0.0.1 at `port`, or at a free port when 0 (the port of the last start when
    // it listened before). Throws std::runtime_error when the port cannot be bound. Does nothing
    // while listening.
    void Start(int port = 0);
    // Stops listening: every held request is released, the requests being served finish, and
    // from then on a connection is refused. Does nothing while not listening.
    void Stop();
    bool Listening() const { return _server != nullptr; }

    // The port of the last start (0 before the first).
    int Port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = "") const;

    // For handlers: blocks until `ready` holds (checked at once and after every Notify, under
    // the hold lock), `timeout` has passed, or holds are released (Release, Stop). `ready` may
    // be empty (wait for the time-out or a release).
    HoldEnd Hold(const std::function<bool()>& ready, std::optional<std::chrono::milliseconds> timeout = {});
    // Makes held requests check their condition again. Call it without holding a lock that a
    // hold condition takes.
    void Notify();
    // Ends every hold that began before this call, with Released.
    void Release();
    // How many requests are held now.
    int Held() const;

private:
    Routes _routes;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _holdMutex;
    std::condition_variable _holdChanged;
    unsigned long _releases = 0;
    bool _stopping = false;
    int _held = 0;
};

}  // namespace stub
