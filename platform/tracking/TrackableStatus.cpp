/*
 * Translates statuses to session names and back by searching one shared table, so the two
 * directions agree.
 */
#include "tracking/TrackableStatus.h"

#include <array>
#include <utility>

namespace tracking {
namespace {

constexpr std::array<std::pair<TrackableStatus, std::string_view>, 5> kNames{{
    {TrackableStatus::NoPose, "no-pose"},
    {TrackableStatus::Limited, "limited"},
    {TrackableStatus::Detected, "detected"},
    {TrackableStatus::Tracked, "tracked"},
    {TrackableStatus::ExtendedTracked, "extended-tracked"},
}};

}  // namespace

std::string_view SessionName(TrackableStatus status) {
    for (const auto& [s, name] : kNames)
        if (s == status) return name;
    return "no-pose";
}

std::optional<TrackableStatus> ParseSessionName(std::string_view name) {
    // The match is exact, including case: "tracked" is found, "Tracked" gives no value.
    for (const auto& [s, n] : kNames)
        if (n == name) return s;
    return std::nullopt;
}

}  // namespace tracking
