#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace base {

enum class LogType { Info, Warning, Error, Trace };

// The engine log: one line per call. Info lines are written as the bare text, warnings and
// errors prefixed "Warning: " and "Error: ". Every line goes to standard output (unless
// switched off) and to every attached sink. Trace lines are platform diagnostics, off by default.
class Log {
public:
    using Sink = std::function<void(LogType, const std::string&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Trace(std::string_view text);

    template <typename... A>
    static void InfoF(fmt::format_string<A...> f, A&&... args) {
        Info(fmt::format(f, std::forward<A>(args)...));
    }

    // The text as written to standard output for a line of this type.
    static std::string Decorate(LogType type, std::string_view text);

    // Attaches a sink; returns its id for RemoveSink. Sinks are called in attach order.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetStdout(bool on);
    static void SetTrace(bool on);
    static bool TraceOn();
};

// Attaches a sink for its own lifetime.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : _id(Log::AddSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::RemoveSink(_id); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    int _id;
};

}  // namespace base
