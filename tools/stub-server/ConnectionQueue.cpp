#include "tools/stub-server/ConnectionQueue.h"

#include <utility>

namespace stub {

ConnectionQueue::ConnectionQueue(std::size_t maxThreads) : _maxThreads(maxThreads == 0 ? 1 : maxThreads) {}

ConnectionQueue::~ConnectionQueue() {
    shutdown();
}

void ConnectionQueue::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        // A queued job that no idle worker will take soon gets a worker of its own.
        if (_idle < _jobs.size() && _threads.size() < _maxThreads) _threads.emplace_back([this] { Work(); });
    }
    _ready.notify_one();
}

void ConnectionQueue::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        threads.swap(_threads);
    }
    _ready.notify_all();
    for (auto& thread : threads) thread.join();
}

void ConnectionQueue::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idle;
        _ready.wait(lock, [this] { return !_jobs.empty() || _stopping; });
        --_idle;
        if (_jobs.empty()) return;  // stopping, and nothing left to run
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace stub
