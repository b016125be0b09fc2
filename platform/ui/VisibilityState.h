/*
 * Defines a view's two settled and two transitional states and their names as text.
 */
#pragma once

namespace ui {

enum class VisibilityState { Visible, Showing, Hiding, Hidden };

inline const char* ToString(VisibilityState state) {
    switch (state) {
        case VisibilityState::Visible:
            return "Visible";
        case VisibilityState::Showing:
            return "Showing";
        case VisibilityState::Hiding:
            return "Hiding";
        case VisibilityState::Hidden:
            return "Hidden";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace ui
