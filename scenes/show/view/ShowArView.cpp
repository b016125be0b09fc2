/*
 * Turns each start of the countdown view's hide into a completion event that carries the id last
 * stored by ShowCountdown.
 */
#include "scenes/show/view/ShowArView.h"

namespace vexo::scene::show::view {

ShowArView::ShowArView(engine::SceneObject& owner, ui::UIView& trackedCountdownView_)
    : Component(owner), trackedCountdownView(trackedCountdownView_) {}

void ShowArView::Start() {
    if (auto* view = trackedCountdownView.Get())
        _subscriptions.Add(
            view->OnHideStart().Subscribe([this](rx::Unit) { _countdownCompleted.OnNext(_id); }));
}

void ShowArView::OnDestroy() {
    _subscriptions.Dispose();
}

void ShowArView::ShowCountdown(const std::string& id) {
    // Stored before Show, so a hide that starts during that call already reports the new id.
    _id = id;
    if (auto* view = trackedCountdownView.Get()) view->Show();
}

void ShowArView::HideCountdown() {
    if (auto* view = trackedCountdownView.Get()) view->Hide(true);
}

}  // namespace vexo::scene::show::view
