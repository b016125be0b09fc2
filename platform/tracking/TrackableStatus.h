#pragma once

#include <optional>
#include <string_view>

namespace tracking {

// What the tracker knows of a target in the current camera frame.
//   NoPose           not seen (or the tracker does not run)
//   Limited          seen, but its pose is unreliable
//   Detected         found in this frame
//   Tracked          followed, wholly in view
//   ExtendedTracked  followed while partly out of view
enum class TrackableStatus { NoPose, Limited, Detected, Tracked, ExtendedTracked };

// Detected, tracked and extended-tracked targets count as found; the others as lost.
constexpr bool IsFound(TrackableStatus status) {
    return status == TrackableStatus::Detected || status == TrackableStatus::Tracked ||
           status == TrackableStatus::ExtendedTracked;
}

// The names a console session uses: no-pose, limited, detected, tracked, extended-tracked.
std::string_view SessionName(TrackableStatus status);
std::optional<TrackableStatus> ParseSessionName(std::string_view name);

}  // namespace tracking
