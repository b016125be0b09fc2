#include <fmt/format.h>

#include "app/ConsoleVerbs.h"
#include "base/Log.h"

namespace app {
namespace {

constexpr double kUntilLogDefaultSeconds = 30;

// Runs frames until a log line containing `text` is written, for at most `limit` seconds of
// virtual time.
void UntilLog(Host& host, const std::string& text, double limit) {
    if (host.Paused())
        throw SessionError("until-log while the app is suspended (pause on) never sees a line");
    bool seen = false;
    base::ScopedLogSink sink([&](base::LogType type, const std::string& line) {
        if (type != base::LogType::Trace && base::Log::Decorate(type, line).find(text) != std::string::npos)
            seen = true;
    });
    const double end = host.Engine().GetTime().unscaledTime() + limit;
    while (!seen && host.Engine().GetTime().unscaledTime() < end - 1e-9 && !host.QuitRequested())
        host.RunFrame();
    if (!seen)
        throw SessionError(fmt::format("no log line containing \"{}\" within {} s", Printable(text), limit));
}

}  // namespace

void AddTimeVerbs(VerbTable& table, Host& host) {
    table.Add({"wait", "SECONDS", "runs frames for SECONDS of virtual time", 1, 1,
               [&host](const VerbArgs& a) { host.RunSeconds(a.Seconds(0)); }});
    table.Add(
        {"frames", "N", "runs N frames", 1, 1, [&host](const VerbArgs& a) { host.RunFrames(a.Frames(0)); }});
    table.Add({"until-log", "TEXT [SECONDS]",
               "runs frames until a log line contains TEXT, failing after SECONDS (30 unless given)", 1, 2,
               [&host](const VerbArgs& a) {
                   // The limit is read before any frame runs, so a bad one changes nothing.
                   const double limit = a.Size() > 1 ? a.Seconds(1) : kUntilLogDefaultSeconds;
                   UntilLog(host, a.Text(0), limit);
               }});
}

}  // namespace app
