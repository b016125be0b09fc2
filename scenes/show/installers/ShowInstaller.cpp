/*
 * Wires the show scene into a container: signals first, then presenters, then models. The bindings
 * hold factories that resolve what they need when they run, which is why the models can be bound
 * after the presenters that take them. Four presenters share the one GreetingCardModel and so work
 * on the same card. The signal bus, the views, ArManager and ShowModel::Settings are not bound
 * here and have to be available from the container when they are resolved.
 */
#include "scenes/show/installers/ShowInstaller.h"

#include <memory>

#include "ar/common/ArManager.h"
#include "di/Container.h"
#include "di/SignalBus.h"
#include "scenes/show/model/GreetingCardModel.h"
#include "scenes/show/model/ShowModel.h"
#include "scenes/show/presenter/CakeEditorPresenter.h"
#include "scenes/show/presenter/CakeEffectPresenter.h"
#include "scenes/show/presenter/CardPreviewPresenter.h"
#include "scenes/show/presenter/GreetingCardPresenter.h"
#include "scenes/show/presenter/MatchGamePresenter.h"
#include "scenes/show/presenter/PicturePreviewPresenter.h"
#include "scenes/show/presenter/ShowArPresenter.h"
#include "scenes/show/presenter/ShowScenePresenter.h"
#include "scenes/show/presenter/ShowUiPresenter.h"
#include "scenes/show/presenter/TakePicturePresenter.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/CakeEditorView.h"
#include "scenes/show/view/CakeEffectView.h"
#include "scenes/show/view/CardPreviewView.h"
#include "scenes/show/view/GreetingCardView.h"
#include "scenes/show/view/MatchGameView.h"
#include "scenes/show/view/PicturePreviewView.h"
#include "scenes/show/view/ShowArView.h"
#include "scenes/show/view/ShowSceneView.h"
#include "scenes/show/view/ShowUiView.h"
#include "scenes/show/view/TakePictureView.h"

namespace {

// A presenter bound to itself and to the container's initialise and dispose hooks.
template <typename Presenter>
void BindPresenter(di::Container& container, std::function<std::shared_ptr<Presenter>(di::Container&)> make) {
    // `template` is needed because the type that BindSingle<Presenter> returns depends on the
    // parameter; without it the < would be read as less-than.
    container.BindSingle<Presenter>(std::move(make))
        .template WithInterfaces<di::IInitializable, di::IDisposable>();
}

// A presenter that takes the signal bus and its view.
template <typename Presenter, typename View>
void BindPresenter(di::Container& container) {
    // Presenter has to be named, as it cannot be deduced from a lambda; once it is named, the
    // lambda converts to the std::function. The second argument makes the call pick the overload
    // above.
    BindPresenter<Presenter>(container, [](di::Container& c) {
        return std::make_shared<Presenter>(c.Resolve<di::SignalBus>(), c.Resolve<View>());
    });
}

// A presenter that takes the signal bus, its view and a scene model.
template <typename Presenter, typename View, typename Model>
void BindPresenter(di::Container& container) {
    // The three arguments may be resolved in any order, so the factory of a view or model cannot
    // count on another having run before it.
    BindPresenter<Presenter>(container, [](di::Container& c) {
        return std::make_shared<Presenter>(c.Resolve<di::SignalBus>(), c.Resolve<View>(), c.Resolve<Model>());
    });
}

}  // namespace

// Needs just a bus, so the signals can be declared without any bindings; InstallBindings calls it
// for the container's bus.
void ShowInstaller::DeclareSignals(di::SignalBus& bus) {
    using namespace vexo::scene::show;
    bus.DeclareSignal<signal::ShowCardPreviewSignal>();
    bus.DeclareSignal<signal::ShowRecordFirstPopupSignal>();
    bus.DeclareSignal<signal::OpenTakePictureSignal>();
    bus.DeclareSignal<signal::CloseTakePictureSignal>();
    bus.DeclareSignal<signal::OpenGreetingCardSignal>();
    bus.DeclareSignal<signal::CloseGreetingCardSignal>();
    bus.DeclareSignal<signal::ShowCakeEffectSignal>();
    bus.DeclareSignal<signal::OpenPicturePreviewSignal>();
    bus.DeclareSignal<signal::ShowModelLabelSignal>();
    bus.DeclareSignal<signal::HideModelLabelSignal>();
    bus.DeclareSignal<signal::OpenCakeEditorSignal>();
    bus.DeclareSignal<signal::CloseCakeEditorSignal>();
    bus.DeclareSignal<signal::OpenMatchGameSignal>();
    bus.DeclareSignal<signal::CloseMatchGameSignal>();
    bus.DeclareSignal<signal::ClearEscapeContainerSignal>();
    bus.DeclareSignal<signal::SavePictureSignal>();
    bus.DeclareSignal<signal::CancelPictureSignal>();
}

void ShowInstaller::InstallBindings(di::Container& container) {
    using namespace vexo::scene::show;
    using vexo::Scene::Show::ShowScenePresenter;
    using vexo::Scene::Show::ShowSceneView;

    // Resolves the bus at once, unlike the factories below, so the bus has to be bound before this
    // runs.
    DeclareSignals(*container.Resolve<di::SignalBus>());

    BindPresenter<ShowScenePresenter, ShowSceneView>(container);
    BindPresenter<presenter::ShowUiPresenter, view::ShowUiView>(container);
    // Written out because it takes four dependencies and then another presenter. ShowUiPresenter
    // takes only the bus and its view, so resolving it from here makes no circle; it must not come
    // to depend on ShowArPresenter.
    BindPresenter<presenter::ShowArPresenter>(container, [](di::Container& c) {
        auto p = std::make_shared<presenter::ShowArPresenter>(
            c.Resolve<di::SignalBus>(), c.Resolve<view::ShowArView>(), c.Resolve<vexo::common::ArManager>(),
            c.Resolve<model::ShowModel>());
        // Handed over before the factory returns, so that the container does not receive the
        // presenter without it.
        p->InjectShowUiPresenter(c.Resolve<presenter::ShowUiPresenter>());
        return p;
    });
    BindPresenter<presenter::CakeEditorPresenter, view::CakeEditorView>(container);
    BindPresenter<presenter::CakeEffectPresenter, view::CakeEffectView>(container);
    BindPresenter<presenter::TakePicturePresenter, view::TakePictureView, model::GreetingCardModel>(
        container);
    BindPresenter<presenter::GreetingCardPresenter, view::GreetingCardView, model::GreetingCardModel>(
        container);
    BindPresenter<presenter::CardPreviewPresenter, view::CardPreviewView, model::GreetingCardModel>(
        container);
    BindPresenter<presenter::PicturePreviewPresenter, view::PicturePreviewView, model::GreetingCardModel>(
        container);
    BindPresenter<presenter::MatchGamePresenter, view::MatchGameView>(container);

    // The settings are the ones ShowSettingsInstaller binds. This model gets no dispose hook,
    // unlike the card's model below.
    container.BindSingle<model::ShowModel>([](di::Container& c) {
        return std::make_shared<model::ShowModel>(c.Resolve<model::ShowModel::Settings>());
    });
    // Disposed with the scene, so that a playback or countdown still due ends with it.
    container
        .BindSingle<model::GreetingCardModel>(
            [](di::Container&) { return std::make_shared<model::GreetingCardModel>(); })
        .WithInterfaces<di::IDisposable>();
}
