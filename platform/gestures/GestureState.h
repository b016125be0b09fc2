#pragma once

namespace gestures {

// Where a recogniser stands. Possible is the resting state, between gestures; a tap goes from
// Possible straight to Ended when it is recognised; the continuous gestures (pan, pinch-scale,
// long press) go Began, then Executing once per update, then Ended. Failed: the touches can no
// longer make this gesture; the recogniser rests again once they are lifted.
enum class GestureState { Possible, Began, Executing, Ended, Failed };

const char* ToString(GestureState state);

}  // namespace gestures
