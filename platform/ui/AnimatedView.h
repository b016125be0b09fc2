#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "rx/Subject.h"
#include "ui/ViewAnimation.h"
#include "ui/VisibilityState.h"

namespace ui {

class CanvasGroup;

// What views and popups share: animated or instant show and hide with four events, raised also
// when instant. Showing a visible view or hiding a hidden one raises nothing; a show during a
// hide turns it back (and a hide during a show). The object is active from the show start until
// the hide has finished: it is activated before the show start is raised and deactivated before
// the hide finish is raised. Animations work on the object's canvas group (added when missing),
// its scale or its anchored position, and restore them when shown.
class AnimatedView : public engine::Component {
public:
    const ViewAnimation& ShowAnimation() const { return _showAnimation; }
    void SetShowAnimation(const ViewAnimation& animation) { _showAnimation = animation; }
    const ViewAnimation& HideAnimation() const { return _hideAnimation; }
    void SetHideAnimation(const ViewAnimation& animation) { _hideAnimation = animation; }

    VisibilityState Visibility() const { return _state; }
    bool IsVisible() const { return _state == VisibilityState::Visible; }
    bool IsHidden() const { return _state == VisibilityState::Hidden; }
    // How far shown, 0 (hidden) to 1 (visible).
    double Progress() const { return _progress; }

    void Show(bool instant = false);
    void Hide(bool instant = false);

    rx::Observable<rx::Unit> OnShowStart() const { return _showStart.AsObservable(); }
    rx::Observable<rx::Unit> OnShowFinished() const { return _showFinished.AsObservable(); }
    rx::Observable<rx::Unit> OnHideStart() const { return _hideStart.AsObservable(); }
    rx::Observable<rx::Unit> OnHideFinished() const { return _hideFinished.AsObservable(); }

    std::string DebugState() const override { return ToString(_state); }

protected:
    explicit AnimatedView(engine::SceneObject& owner) : Component(owner) {}

    // Before any show or hide: starts visible or hidden (object inactive) without events.
    // Ignored once a show or hide has happened.
    void SetInitialVisibility(bool hidden);

    // Called just before the matching event is raised.
    virtual void ShowStarting() {}
    virtual void ShowFinishing() {}
    virtual void HideStarting() {}
    virtual void HideFinishing() {}

private:
    void CaptureRestPose();
    void StartAnimating();
    bool Advance(double dt);
    void FinishShow();
    void FinishHide();
    void Apply();
    CanvasGroup& Group();

    ViewAnimation _showAnimation;
    ViewAnimation _hideAnimation;
    VisibilityState _state = VisibilityState::Visible;
    double _progress = 1;
    bool _transitioned = false;
    bool _animating = false;
    bool _restCaptured = false;
    glm::vec3 _restScale{1};
    glm::vec2 _restPosition{0};
    rx::Subject<rx::Unit> _showStart;
    rx::Subject<rx::Unit> _showFinished;
    rx::Subject<rx::Unit> _hideStart;
    rx::Subject<rx::Unit> _hideFinished;
};

}  // namespace ui
