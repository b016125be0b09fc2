#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {

// The capture countdown: a view that counts down and hides itself at the end. Every start of its
// hide, at the end of the countdown or by HideCountdown, reports the id it was shown for.
class ShowArView : public engine::Component {
public:
    ShowArView(engine::SceneObject& owner, ui::UIView& trackedCountdownView_);

    engine::Ref<ui::UIView> trackedCountdownView;

    void ShowCountdown(const std::string& id);
    // Hides the countdown at once (nothing when it is hidden already).
    void HideCountdown();
    rx::Observable<std::string> OnCountdownCompleted() const { return _countdownCompleted.AsObservable(); }

    void Start() override;
    void OnDestroy() override;

private:
    std::string _id;
    rx::Subject<std::string> _countdownCompleted;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace vexo::scene::show::view
