/*
 * Wires the game scene's container: signals first, then one presenter for each view, then the
 * model they share. The bindings are factories, so nothing is built while InstallBindings runs;
 * bus, view and model are resolved when a presenter is created. Presenters are thus connected
 * through the shared bus and model and are not handed to one another.
 */
#include "scenes/game/installers/GameInstaller.h"

#include "di/Container.h"
#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "scenes/game/model/GameModel.h"
#include "scenes/game/presenter/EndPresenter.h"
#include "scenes/game/presenter/GameScenePresenter.h"
#include "scenes/game/presenter/MiniGamePresenter.h"
#include "scenes/game/presenter/PopupPresenter.h"
#include "scenes/game/presenter/StartPresenter.h"
#include "scenes/game/presenter/WheelPresenter.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/EndView.h"
#include "scenes/game/view/GameSceneView.h"
#include "scenes/game/view/MiniGameView.h"
#include "scenes/game/view/PopupView.h"
#include "scenes/game/view/StartView.h"
#include "scenes/game/view/WheelView.h"

namespace {

// Fits any presenter whose constructor takes the signal bus, its view and the model, in that
// order; one with other needs requires its own binding.
template <typename Presenter, typename View>
void BindPresenter(di::Container& container) {
    using vexo::scene::game::model::GameModel;
    // Binding the two interfaces as well lets the container initialise and dispose the presenter.
    container
        .BindSingle<Presenter>([](di::Container& c) {
            return std::make_shared<Presenter>(c.Resolve<di::SignalBus>(), c.Resolve<View>(),
                                               c.Resolve<GameModel>());
        })
        .template WithInterfaces<di::IInitializable, di::IDisposable>();
}

}  // namespace

void GameInstaller::InstallBindings(di::Container& container) {
    using namespace vexo::scene::game;
    auto bus = container.Resolve<di::SignalBus>();
    bus->DeclareSignal<signal::BackToHomeSignal>();
    bus->DeclareSignal<signal::StartGameSignal>();
    bus->DeclareSignal<signal::AddHeartSignal>();
    bus->DeclareSignal<signal::GameFinishedSignal>();
    bus->DeclareSignal<signal::RestartGameSignal>();
    bus->DeclareSignal<signal::OpenPopupSignal>();
    bus->DeclareSignal<signal::CloseMiniGameSignal>();
    bus->DeclareSignal<signal::OpenMemoryGameSignal>();
    bus->DeclareSignal<signal::OpenArGameSignal>();

    BindPresenter<GameScenePresenter, GameSceneView>(container);
    BindPresenter<presenter::StartPresenter, view::StartView>(container);
    BindPresenter<presenter::EndPresenter, view::EndView>(container);
    BindPresenter<presenter::PopupPresenter, view::PopupView>(container);
    BindPresenter<presenter::WheelPresenter, view::WheelView>(container);
    BindPresenter<presenter::MiniGamePresenter, view::MiniGameView>(container);
    // May follow the presenters that need it, since their factories resolve it later. Its settings
    // must be bound by the time the model is first resolved.
    container.BindSingle<model::GameModel>([](di::Container& c) {
        return std::make_shared<model::GameModel>(c.Resolve<model::GameModel::Settings>(),
                                                  engine::Engine::Current().Random());
    });
}
