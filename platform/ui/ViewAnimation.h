#pragma once

namespace ui {

enum class ViewAnimationKind { Fade, Scale, Move };

// The screen edge a moving view comes in from (show) or leaves by (hide).
enum class MoveDirection { Left, Right, Top, Bottom };

// How a view shows or hides: a fade of its canvas group, a scale from or to nothing, or a move
// from or to beyond a screen edge, over `duration` seconds of unscaled time (0: at once).
struct ViewAnimation {
    ViewAnimationKind kind = ViewAnimationKind::Fade;
    double duration = 0.3;
    MoveDirection direction = MoveDirection::Bottom;

    static ViewAnimation Fade(double seconds = 0.3) { return {ViewAnimationKind::Fade, seconds}; }
    static ViewAnimation Scale(double seconds = 0.3) { return {ViewAnimationKind::Scale, seconds}; }
    static ViewAnimation Move(MoveDirection direction, double seconds = 0.3) {
        return {ViewAnimationKind::Move, seconds, direction};
    }
};

}  // namespace ui
