/*
 * Wires the read scene together: it declares the signals its presenters use, then binds four
 * presenters and the model they share. Each presenter's factory resolves the bus, a view
 * registered by BuildReadScene and the model. The choice of narration travels as a signal, while
 * page number and page count travel through the model's properties.
 */
#include "scenes/read/installers/ReadInstaller.h"

#include "di/Container.h"
#include "di/SignalBus.h"
#include "scenes/read/model/ReadModel.h"
#include "scenes/read/presenter/ControllerPresenter.h"
#include "scenes/read/presenter/PagePresenter.h"
#include "scenes/read/presenter/ReadScenePresenter.h"
#include "scenes/read/presenter/StartPresenter.h"
#include "scenes/read/signal/ReadSignals.h"
#include "scenes/read/view/ControllerView.h"
#include "scenes/read/view/PageView.h"
#include "scenes/read/view/ReadSceneView.h"
#include "scenes/read/view/StartView.h"
#include "shell/project/model/PageModel.h"

void ReadInstaller::InstallBindings(di::Container& container) {
    using namespace vexo::scene::read;
    using model::ReadModel;

    auto bus = container.Resolve<di::SignalBus>();
    // Declared before the presenters are bound, since presenters subscribe to these signals in
    // Initialize.
    bus->DeclareSignal<signal::ReadChineseSignal>();
    bus->DeclareSignal<signal::ReadEnglishSignal>();
    bus->DeclareSignal<signal::ReadCustomSignal>();
    bus->DeclareSignal<signal::ResetModeSignal>();

    container
        .BindSingle<ReadScenePresenter>([](di::Container& c) {
            return std::make_shared<ReadScenePresenter>(c.Resolve<di::SignalBus>(),
                                                        c.Resolve<ReadSceneView>(), c.Resolve<ReadModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::StartPresenter>([](di::Container& c) {
            return std::make_shared<presenter::StartPresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<view::StartView>(), c.Resolve<ReadModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::ControllerPresenter>([](di::Container& c) {
            return std::make_shared<presenter::ControllerPresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<view::ControllerView>(), c.Resolve<ReadModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // Bound after ControllerPresenter, so that its Initialize runs when the controls are already
    // subscribed to the model. The page count and first page it announces there then reach the
    // label and the arrows.
    container
        .BindSingle<presenter::PagePresenter>([](di::Container& c) {
            return std::make_shared<presenter::PagePresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<view::PageView>(), c.Resolve<ReadModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // Bound without interfaces, so Init is not among the initialise calls and must be called
    // explicitly. The presenters need one common instance, or they would not see each other's page
    // changes.
    container.BindSingle<ReadModel>([](di::Container& c) {
        return std::make_shared<ReadModel>(c.Resolve<ReadModel::Settings>(),
                                           c.Resolve<vexo::project::model::PageModel>());
    });
}
