/*
 * Runs jobs from one mutex-guarded queue on threads that Submit starts.
 */
#include "tasks/WorkerPool.h"

#include <algorithm>

namespace tasks::detail {

WorkerPool::WorkerPool(std::size_t threads) : _size(std::max<std::size_t>(1, threads)) {}

WorkerPool::~WorkerPool() {
    // Declared outside the lock, so the dropped jobs are destroyed after the threads are joined
    // and without the mutex held.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_jobs);
        for (auto& thread : _threads) thread.request_stop();
    }
    _wake.notify_all();
    _threads.clear();
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (_threads.size() < _size && _threads.size() < _jobs.size())
            _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    _wake.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            // Returns the predicate's value, so a stopped thread leaves only when the queue is
            // empty; the destructor empties it before asking for the stop.
            if (!_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs unlocked, so other threads can take jobs meanwhile and a job may submit another.
        job();
    }
}

}  // namespace tasks::detail
