#pragma once

namespace vexo::scene::read::signal {

// The read scene's signals; none carries a payload.

// Read the book with the Chinese narration.
struct ReadChineseSignal {};
// Read the book with the English narration.
struct ReadEnglishSignal {};
// Read the book in the child's own voice (the recordings of the record scene).
struct ReadCustomSignal {};
// Back to the choice of narration.
struct ResetModeSignal {};

}  // namespace vexo::scene::read::signal
