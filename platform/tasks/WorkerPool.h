#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace tasks::detail {

// A few worker threads running queued jobs in order. The threads start with the first job. The
// destructor drops the jobs not yet begun (destroying them on the calling thread) and waits for
// the running ones to finish.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Thread-safe. `job` must not throw.
    void Submit(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    const std::size_t _size;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads;  // last, so the threads are joined before the rest goes
};

}  // namespace tasks::detail
