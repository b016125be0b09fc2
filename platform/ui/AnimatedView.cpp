/*
 * Runs a state machine whose progress rises from 0 to 1 while showing and falls back while hiding.
 * Show and Hide switch the state and raise the start event, Advance moves the progress by frame
 * time, and FinishShow or FinishHide settles the end state, which instant calls reach directly.
 * Apply turns state and progress into alpha, scale and position around a rest pose.
 */
#include "ui/AnimatedView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "ui/CanvasGroup.h"
#include "ui/ViewAnimator.h"

namespace ui {
namespace {

// Tolerance for rounding in the summed progress: ten steps of 0.1 add up to 0.9999999999999999,
// which must count as finished. It is also the smallest divisor in Advance, in case a duration
// drops to zero mid-run.
constexpr double kDone = 1e-6;
// A view scaled from nothing starts at a tiny scale so its transform stays invertible.
constexpr float kMinScale = 1e-4f;

glm::vec2 Offscreen(MoveDirection direction) {
    const engine::Screen& s = engine::Engine::Current().GetScreen();
    const float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
    switch (direction) {
        case MoveDirection::Left:
            return {-w, 0};
        case MoveDirection::Right:
            return {w, 0};
        case MoveDirection::Top:
            return {0, h};
        case MoveDirection::Bottom:
            return {0, -h};
    }
    return {0, 0};
}

}  // namespace

void AnimatedView::SetInitialVisibility(bool hidden) {
    if (_transitioned) return;
    _state = hidden ? VisibilityState::Hidden : VisibilityState::Visible;
    _progress = hidden ? 0 : 1;
    GameObject().SetActive(!hidden);
}

void AnimatedView::Show(bool instant) {
    if (_state == VisibilityState::Visible || GameObject().IsDestroyPending()) return;
    if (_state == VisibilityState::Showing) {
        if (instant) FinishShow();
        return;
    }
    _transitioned = true;
    if (_state == VisibilityState::Hidden) {
        CaptureRestPose();
        _progress = 0;
    }
    _state = VisibilityState::Showing;
    GameObject().SetActive(true);
    Apply();
    ShowStarting();
    _showStart.OnNext({});
    if (_state != VisibilityState::Showing) return;  // changed by a subscriber
    if (instant || _showAnimation.duration <= 0)
        FinishShow();
    else
        StartAnimating();
}

void AnimatedView::Hide(bool instant) {
    if (_state == VisibilityState::Hidden) return;
    if (_state == VisibilityState::Hiding) {
        if (instant) FinishHide();
        return;
    }
    _transitioned = true;
    if (_state == VisibilityState::Visible) CaptureRestPose();
    _state = VisibilityState::Hiding;
    HideStarting();
    _hideStart.OnNext({});
    if (_state != VisibilityState::Hiding) return;
    if (instant || _hideAnimation.duration <= 0)
        FinishHide();
    else
        StartAnimating();
}

// Must run before the state changes. A visible view is captured anew, so moves since the last
// capture count; a hidden one keeps its earlier capture, because its transform may now hold the
// hidden pose, such as a tiny scale.
void AnimatedView::CaptureRestPose() {
    if (_restCaptured && _state != VisibilityState::Visible) return;
    _restCaptured = true;
    _restScale = GetTransform().LocalScale();
    _restPosition = GetTransform().AnchoredPosition();
}

void AnimatedView::StartAnimating() {
    // When a transition is turned back, the callback already running is kept; Advance reads the
    // state on each call and simply changes direction.
    if (_animating) return;
    _animating = true;
    ViewAnimator::Instance().Run(engine::Ref<engine::Component>(this),
                                 [this](double dt) { return Advance(dt); });
}

bool AnimatedView::Advance(double dt) {
    if (_state == VisibilityState::Showing) {
        _progress += dt / std::max(_showAnimation.duration, kDone);
        if (_progress >= 1 - kDone) {
            // Cleared before the finish event, so that a subscriber who hides the view again can
            // start a new run while this one ends.
            _animating = false;
            FinishShow();
            return false;
        }
    } else if (_state == VisibilityState::Hiding) {
        // Turning back continues from the current progress: a show stopped at 0.6 with a hide
        // duration of 0.5 needs 0.3 seconds to hide.
        _progress -= dt / std::max(_hideAnimation.duration, kDone);
        if (_progress <= kDone) {
            _animating = false;
            FinishHide();
            return false;
        }
    } else {
        _animating = false;
        return false;
    }
    Apply();
    return true;
}

void AnimatedView::FinishShow() {
    _progress = 1;
    _state = VisibilityState::Visible;
    Apply();
    ShowFinishing();
    _showFinished.OnNext({});
}

void AnimatedView::FinishHide() {
    _progress = 0;
    _state = VisibilityState::Hidden;
    Apply();
    GameObject().SetActive(false);
    HideFinishing();
    _hideFinished.OnNext({});
}

CanvasGroup& AnimatedView::Group() {
    if (auto* g = GameObject().GetComponent<CanvasGroup>()) return *g;
    return GameObject().AddComponent<CanvasGroup>();
}

void AnimatedView::Apply() {
    if (!_restCaptured) return;  // never animated: nothing to restore
    const bool hiding = _state == VisibilityState::Hiding || _state == VisibilityState::Hidden;
    const ViewAnimation& animation = hiding ? _hideAnimation : _showAnimation;
    const float p = static_cast<float>(std::clamp(_progress, 0.0, 1.0));
    engine::Transform& t = GetTransform();
    float alpha = 1;
    glm::vec3 scale = _restScale;
    glm::vec2 position = _restPosition;
    switch (animation.kind) {
        case ViewAnimationKind::Fade:
            alpha = p;
            break;
        case ViewAnimationKind::Scale:
            scale = _restScale * std::max(p, kMinScale);
            break;
        case ViewAnimationKind::Move:
            // On a screen 1000 wide, Left with p = 0.25 gives an offset of -750, which shrinks to
            // 0 at p = 1.
            position = _restPosition + Offscreen(animation.direction) * (1 - p);
            break;
    }
    // The three are written together, so a scale or position left over from a hide of one kind is
    // back at rest when a show of another kind starts.
    Group().SetAlpha(alpha);
    t.SetLocalScale(scale);
    t.SetAnchoredPosition(position);
}

}  // namespace ui
