/*
 * Sets up the record scene in the container: the signals are declared on the bus first, then four
 * presenters and the model they work on are bound through factories. A factory fetches its
 * arguments from the container, so each presenter gets the bus, a view of its own and the
 * RecordModel. The views and the PageModel are resolved but not bound here, so the container must
 * know them by the time a factory runs.
 */
#include "scenes/record/installers/RecordInstaller.h"

#include "di/Container.h"
#include "di/SignalBus.h"
#include "scenes/record/model/RecordModel.h"
#include "scenes/record/presenter/ControllerPresenter.h"
#include "scenes/record/presenter/ItemPresenter.h"
#include "scenes/record/presenter/PagePresenter.h"
#include "scenes/record/presenter/RecordScenePresenter.h"
#include "scenes/record/signal/RecordSignals.h"
#include "scenes/record/view/ControllerView.h"
#include "scenes/record/view/ItemView.h"
#include "scenes/record/view/PageView.h"
#include "scenes/record/view/RecordSceneView.h"
#include "shell/project/model/PageModel.h"

void RecordInstaller::InstallBindings(di::Container& container) {
    using namespace vexo::scene::record;
    using model::RecordModel;

    auto bus = container.Resolve<di::SignalBus>();
    bus->DeclareSignal<signal::ClickStartSignal>();
    bus->DeclareSignal<signal::ShowAskExitSignal>();
    bus->DeclareSignal<signal::ShowCoverRecordSignal>();
    bus->DeclareSignal<signal::ShowNoRecordSignal>();
    bus->DeclareSignal<signal::ShowReadyRecordSignal>();
    bus->DeclareSignal<signal::ShowTimeUpSignal>();
    bus->DeclareSignal<signal::ShowCountdownSignal>();
    bus->DeclareSignal<signal::CountdownCompletedSignal>();

    // Bound first because its Initialize runs RecordModel::Init: the page count and the recordings
    // are in place before the other three presenters subscribe.
    container
        .BindSingle<RecordScenePresenter>([](di::Container& c) {
            return std::make_shared<RecordScenePresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<RecordSceneView>(), c.Resolve<RecordModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // Takes the scene presenter as well, so resolving this one needs that one built.
    container
        .BindSingle<presenter::ControllerPresenter>([](di::Container& c) {
            return std::make_shared<presenter::ControllerPresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<view::ControllerView>(), c.Resolve<RecordModel>(),
                c.Resolve<RecordScenePresenter>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::PagePresenter>([](di::Container& c) {
            return std::make_shared<presenter::PagePresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<view::PageView>(), c.Resolve<RecordModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::ItemPresenter>([](di::Container& c) {
            return std::make_shared<presenter::ItemPresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<view::ItemView>(), c.Resolve<RecordModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // Not bound as IInitializable: the scene presenter calls Init itself, after subscribing to
    // OnInitialized. Through IDisposable the model gets to drop a recording that still runs when
    // the scene closes.
    container
        .BindSingle<RecordModel>([](di::Container& c) {
            return std::make_shared<RecordModel>(c.Resolve<vexo::project::model::PageModel>());
        })
        .WithInterfaces<di::IDisposable>();
}
