/*
 * Registers the verbs that set up the simulated device: its microphone, permissions, wall clock
 * and random seed. Handlers check their words and then change state reached through the host's
 * device, which a restart keeps while it replaces the engine. No handler here steps a frame
 * itself, so frames pass only through other commands.
 */
#include <cstdint>
#include <limits>

#include "app/ConsoleVerbs.h"
#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "base/WallClock.h"
#include "engine/MicrophoneFeed.h"
#include "os/DeviceSettings.h"
#include "os/Permission.h"

namespace app {
namespace {

// The wall clock moves at most across the whole range of dates it can show.
constexpr double kMaxClockStep = static_cast<double>((base::DateTime::MaxTicks - base::DateTime::MinTicks) /
                                                     base::TimeSpan::TicksPerSecond);

// Joins the session names of all permissions with bars, as in `a|b|c`, for the usage text of the
// two `os` verbs. The names come from the same list the rest of the program uses, so a permission
// added there shows up in the help without a change here.
std::string PermissionNames() {
    std::string names;
    for (const auto p : os::kAllPermissions)
        names += (names.empty() ? "" : "|") + std::string(os::SessionName(p));
    return names;
}

// Reads word 0 as a permission. The dereference at the end relies on FailUsage not returning.
os::Permission PermissionArg(const VerbArgs& a) {
    const auto permission = os::ParseSessionName(a.Text(0));
    if (!permission) a.FailUsage();
    return *permission;
}

}  // namespace

void AddDeviceVerbs(VerbTable& table, Host& host) {
    // Looks the feed up on each call and returns it by reference, so that handlers act on the
    // device's own feed and not on a copy.
    auto feed = [&host]() -> engine::MicrophoneFeed& { return engine::MicrophoneFeed::Of(host.Device()); };
    table.Add({"mic silence", "", "the microphone hears silence", 0, 0,
               [feed](const VerbArgs&) { feed().Silence(); }});
    table.Add({"mic tone", "HZ DBFS", "the microphone hears a sine of HZ at DBFS (0 or less)", 2, 2,
               [feed](const VerbArgs& a) {
                   const double hz = a.Number(0, "a frequency in Hz", 0.0, 20000.0);
                   // 0 dBFS is full scale, the loudest level, so quieter tones are negative.
                   const double dbfs = a.Number(1, "a level in dBFS", -200.0, 0.0);
                   feed().Tone(hz, dbfs);
               }});
    table.Add({"mic file", "WAV", "the microphone plays a 16-bit PCM WAV file, then silence", 1, 1,
               [feed](const VerbArgs& a) {
                   // File reports failure by its result, which has to be turned into a session
                   // error here or the session would go on without the recording.
                   if (!feed().File(a.Text(0)))
                       throw SessionError("'" + a.Shown(0) + "' is not a readable 16-bit PCM WAV file");
               }});
    table.Add({"mic blow", "SECONDS", "the microphone hears breath noise for SECONDS", 1, 1,
               [feed](const VerbArgs& a) { feed().Blow(a.Seconds(0)); }});

    const std::string permissions = PermissionNames();
    table.Add(
        {"os grant", permissions, "grants a permission (a dialog would say yes)", 1, 1,
         [&host](const VerbArgs& a) { os::DeviceSettings::Of(host.Device()).Grant(PermissionArg(a)); }});
    table.Add({"os deny", permissions, "denies a permission (a dialog would say no)", 1, 1,
               [&host](const VerbArgs& a) { os::DeviceSettings::Of(host.Device()).Deny(PermissionArg(a)); }});

    table.Add({"clock set", "ISO-TIME", "sets the wall clock (2027-01-01T08:00:00)", 1, 1,
               [&host](const VerbArgs& a) {
                   const auto time = base::WallClock::ParseTime(a.Text(0));
                   // Text that does not parse leaves the clock alone, since Set comes after this
                   // check.
                   if (!time)
                       throw SessionError("'" + a.Shown(0) + "' is not a time like 2027-01-01T08:00:00");
                   host.Device().Clock().Set(*time);
               }});
    table.Add({"clock advance", "SECONDS", "moves the wall clock by SECONDS (back when negative)", 1, 1,
               [&host](const VerbArgs& a) {
                   // Read with explicit bounds on both sides because the step may be negative:
                   // -3600 moves the clock back an hour.
                   const double s = a.Number(0, "a number of seconds", -kMaxClockStep, kMaxClockStep);
                   host.Device().Clock().Advance(base::TimeSpan::FromSeconds(s));
               }});

    table.Add(
        {"seed", "N", "seeds the random source, now and at every restart", 1, 1, [&host](const VerbArgs& a) {
             // Zero is written as a uint64_t so that both bounds have the seed's own type. SetSeed
             // stores the value on the device for later engines and also reseeds the one that is
             // running.
             host.SetSeed(a.Number(0, "a seed", std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()));
         }});
}

}  // namespace app
