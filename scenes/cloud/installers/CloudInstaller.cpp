/*
 * Wires the cloud scene together: the signals are declared on the bus first, then each presenter
 * is bound with a factory that resolves its constructor arguments. The presenters reach each other
 * through the bus, while the scene presenter also holds the other three directly so that it can
 * show and hide them. Views and models are resolved here but not bound, so the container must be
 * able to supply them by the time a factory runs.
 */
#include "scenes/cloud/installers/CloudInstaller.h"

#include "cloud/model/CloudModel.h"
#include "di/Container.h"
#include "di/SignalBus.h"
#include "scenes/cloud/presenter/CapturePresenter.h"
#include "scenes/cloud/presenter/CloudScenePresenter.h"
#include "scenes/cloud/presenter/DetailPresenter.h"
#include "scenes/cloud/presenter/UploadPresenter.h"
#include "scenes/cloud/signal/CloudSignals.h"
#include "scenes/cloud/view/CaptureView.h"
#include "scenes/cloud/view/CloudSceneView.h"
#include "scenes/cloud/view/DetailView.h"
#include "scenes/cloud/view/UploadView.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/UserModel.h"

void CloudInstaller::InstallBindings(di::Container& container) {
    using namespace vexo::scene::cloud;
    using namespace vexo::project::model;

    // The bus is resolved at once, not inside a factory, so it has to be bound before this
    // installer runs.
    auto bus = container.Resolve<di::SignalBus>();
    bus->DeclareSignal<signal::OpenUploadViewSignal>();
    bus->DeclareSignal<signal::SubmitCaptureSignal>();
    bus->DeclareSignal<signal::CancelCaptureSignal>();
    bus->DeclareSignal<signal::CancelUploadSignal>();
    bus->DeclareSignal<signal::OpenCaptureSignal>();

    // This factory resolves the three presenters bound further down, so it must not run before the
    // rest of this method has bound them.
    container
        .BindSingle<CloudScenePresenter>([](di::Container& c) {
            return std::make_shared<CloudScenePresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<CloudSceneView>(),
                c.Resolve<presenter::DetailPresenter>(), c.Resolve<presenter::UploadPresenter>(),
                c.Resolve<presenter::CapturePresenter>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::DetailPresenter>([](di::Container& c) {
            return std::make_shared<presenter::DetailPresenter>(c.Resolve<di::SignalBus>(),
                                                                c.Resolve<view::DetailView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // One shared instance matters here: a second initialised upload presenter would store each
    // captured picture again and answer each button click twice.
    container
        .BindSingle<presenter::UploadPresenter>([](di::Container& c) {
            return std::make_shared<presenter::UploadPresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<view::UploadView>(), c.Resolve<PageModel>(),
                c.Resolve<UserModel>(), c.Resolve<CloudModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::CapturePresenter>([](di::Container& c) {
            return std::make_shared<presenter::CapturePresenter>(c.Resolve<di::SignalBus>(),
                                                                 c.Resolve<view::CaptureView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
}
