/*
 * Delivers each log line to standard output and to the attached sinks. The switches and the sink
 * list sit in one process-wide state behind one mutex. The level methods all go through Write,
 * which copies what it needs under the lock and does the output after releasing it.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace base {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool toStdout = true;
    bool trace = false;
};

// A function-local static is built on first use, so logging also works from the initialisers of
// other static objects.
LogState& State() {
    static LogState state;
    return state;
}

void Write(LogType type, std::string_view text) {
    auto& s = State();
    std::vector<Log::Sink> sinks;
    bool toStdout = false;
    {
        std::lock_guard lock(s.mutex);
        // Tested before the sinks are copied, so a trace line that is switched off costs little
        // more than the lock.
        if (type == LogType::Trace && !s.trace) return;
        toStdout = s.toStdout;
        sinks.reserve(s.sinks.size());
        // Copies let the sinks run without the mutex, which is not recursive: a sink may itself
        // log, or add and remove sinks, without deadlock. Changes to the list apply from the next
        // line written.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    const std::string line(text);
    if (toStdout) {
        const auto decorated = Log::Decorate(type, line);
        std::fwrite(decorated.data(), 1, decorated.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // Sinks get the bare line and its type; the prefix is added for standard output alone.
    for (auto& sink : sinks) sink(type, line);
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogType::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text);
}
void Log::Trace(std::string_view text) {
    Write(LogType::Trace, text);
}

std::string Log::Decorate(LogType type, std::string_view text) {
    switch (type) {
        case LogType::Warning:
            return "Warning: " + std::string(text);
        case LogType::Error:
            return "Error: " + std::string(text);
        case LogType::Trace:
            return "Trace: " + std::string(text);
        case LogType::Info:
            break;
    }
    return std::string(text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count upwards and are not reused, so a repeated RemoveSink cannot detach a later sink.
    const int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetStdout(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStdout = on;
}

void Log::SetTrace(bool on) {
    std::lock_guard lock(State().mutex);
    State().trace = on;
}

bool Log::TraceOn() {
    std::lock_guard lock(State().mutex);
    return State().trace;
}

}  // namespace base
