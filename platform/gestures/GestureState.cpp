/*
 * Gives a gesture state's name as text; a value outside the enumeration, which a cast can produce,
 * matches no case and yields "Unknown".
 */
#include "gestures/GestureState.h"

namespace gestures {

const char* ToString(GestureState state) {
    switch (state) {
        case GestureState::Possible:
            return "Possible";
        case GestureState::Began:
            return "Began";
        case GestureState::Executing:
            return "Executing";
        case GestureState::Ended:
            return "Ended";
        case GestureState::Failed:
            return "Failed";
    }
    return "Unknown";
}

}  // namespace gestures
