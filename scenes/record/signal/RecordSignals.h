#pragma once

namespace vexo::scene::record::signal {

// The record scene's signals, in the order the scene declares them; none carries a payload.

// The start button was used.
struct ClickStartSignal {};
// Ask before leaving while a page lacks a recording.
struct ShowAskExitSignal {};
// Ask before replacing a page's recording.
struct ShowCoverRecordSignal {};
// The page has nothing to play.
struct ShowNoRecordSignal {};
// Ask before a 30-second recording.
struct ShowReadyRecordSignal {};
// The 30 seconds are over.
struct ShowTimeUpSignal {};
// Show the 3-2-1 popup.
struct ShowCountdownSignal {};
// The 3-2-1 popup has gone: record now.
struct CountdownCompletedSignal {};

}  // namespace vexo::scene::record::signal
