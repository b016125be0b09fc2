/*
 * Translates each ShowCakeEffectSignal into one call on the effect view and keeps no state of its
 * own besides that view.
 */
#include "scenes/show/presenter/CakeEffectPresenter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/CakeEffectView.h"

namespace vexo::scene::show::presenter {

CakeEffectPresenter::CakeEffectPresenter(std::shared_ptr<di::SignalBus> signal,
                                         std::shared_ptr<view::CakeEffectView> view)
    : PresenterBase(std::move(signal)), _view(std::move(view)) {}

void CakeEffectPresenter::Initialize() {
    Disposables.Add(Signal->GetStream<signal::ShowCakeEffectSignal>().Subscribe(
        [this](const signal::ShowCakeEffectSignal& s) {
            using Type = signal::ShowCakeEffectSignal::EffectTYpe;
            // Index matters only to Flag, Balloon and Music; Ribbon and PullGun ignore it. Each
            // case returns, so control leaves the switch only for a value outside the listed
            // types.
            switch (s.Type) {
                case Type::None:
                    _view->ResetAll();
                    return;
                case Type::Flag:
                    _view->ShowFlag(s.Index);
                    return;
                case Type::Balloon:
                    _view->ShowBalloon(s.Index);
                    return;
                case Type::Ribbon:
                    _view->ShowRibbon();
                    return;
                case Type::PullGun:
                    _view->ShowPullGun();
                    return;
                case Type::Music:
                    // Here Index is a switch rather than a choice: 0, as sent for button code "4",
                    // starts the music, and 1, as sent on closing the editor or after a photo,
                    // stops it.
                    if (s.Index != 0)
                        _view->HideMusic();
                    else
                        _view->ShowMusic();
                    return;
            }
            throw std::out_of_range(
                fmt::format("ShowCakeEffectSignal: no effect type {0}", static_cast<int>(s.Type)));
        }));
}

}  // namespace vexo::scene::show::presenter
