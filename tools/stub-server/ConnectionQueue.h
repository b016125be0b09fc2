#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace stub {

// The task queue of a loopback server: every accepted connection runs on a worker thread of its
// own. Workers are started as connections come, up to `maxThreads`, and an idle worker takes the
// next connection, so as many connections are served at once as are open (up to the limit) and
// an idle server holds no threads. Connections beyond the limit wait for a worker.
class ConnectionQueue : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(std::size_t maxThreads);
    ~ConnectionQueue() override;
    ConnectionQueue(const ConnectionQueue&) = delete;
    ConnectionQueue& operator=(const ConnectionQueue&) = delete;

    void enqueue(std::function<void()> job) override;
    // Runs the connections still queued, then joins every worker.
    void shutdown() override;

private:
    void Work();

    const std::size_t _maxThreads;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

}  // namespace stub
