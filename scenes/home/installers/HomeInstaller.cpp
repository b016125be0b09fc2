/*
 * Tells the container how to build the home scene's presenters and the two panel models. The
 * signals are declared on the bus first, then each class is bound with a factory that resolves its
 * dependencies from the container. Views come from the scene's registration, and UserModel,
 * CloudModel and LockModel are resolved but not bound here, so the container must be able to
 * supply them.
 */
#include "scenes/home/installers/HomeInstaller.h"

#include "cloud/model/CloudModel.h"
#include "di/Container.h"
#include "di/SignalBus.h"
#include "scenes/home/model/LockPanelModel.h"
#include "scenes/home/model/UserPanelModel.h"
#include "scenes/home/presenter/HomeScenePresenter.h"
#include "scenes/home/presenter/LockPanelPresenter.h"
#include "scenes/home/presenter/RobotViewPresenter.h"
#include "scenes/home/presenter/UserPanelPresenter.h"
#include "scenes/home/presenter/WheelPresenter.h"
#include "scenes/home/view/HomeSceneView.h"
#include "scenes/home/view/RobotView.h"
#include "scenes/home/view/WheelView.h"
#include "scenes/home/view/panel/lockPanel/LockPanel.h"
#include "scenes/home/view/panel/userPanel/UserPanel.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/UserModel.h"

void HomeInstaller::InstallBindings(di::Container& container) {
    using vexo::project::model::CloudModel;
    using vexo::project::model::LockModel;
    using vexo::project::model::UserModel;
    using vexo::scene::home::HomeScenePresenter;
    using vexo::scene::home::HomeSceneView;
    using vexo::scene::home::model::LockPanelModel;
    using vexo::scene::home::model::UserPanelModel;
    using vexo::scene::home::presenter::LockPanelPresenter;
    using vexo::scene::home::presenter::RobotViewPresenter;
    using vexo::scene::home::presenter::UserPanelPresenter;
    using vexo::scene::home::presenter::WheelPresenter;
    using vexo::scene::home::view::RobotView;
    using vexo::scene::home::view::WheelView;
    using vexo::scene::home::view::panel::lockPanel::LockPanel;
    using vexo::scene::home::view::panel::userPanel::UserPanel;

    auto bus = container.Resolve<di::SignalBus>();
    // Both signal types belong to RobotViewPresenter and are declared before any presenter is
    // bound, so they are known to the bus by the time a factory passes it on.
    bus->DeclareSignal<RobotViewPresenter::OpenLockPanelSignal>();
    bus->DeclareSignal<RobotViewPresenter::OpenUserPanelSignal>();

    // First in the list, so its initialise call comes before those of the other presenters. Moving
    // a binding changes that order.
    container
        .BindSingle<HomeScenePresenter>([](di::Container& c) {
            return std::make_shared<HomeScenePresenter>(c.Resolve<di::SignalBus>(),
                                                        c.Resolve<HomeSceneView>(), c.Resolve<UserModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<RobotViewPresenter>([](di::Container& c) {
            return std::make_shared<RobotViewPresenter>(c.Resolve<di::SignalBus>(), c.Resolve<UserModel>(),
                                                        c.Resolve<RobotView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // The one presenter here that depends on another. WheelPresenter is bound further down, which
    // works because the lookup sits inside the factory and does not happen at this point.
    // WheelPresenter must not in turn resolve UserPanelPresenter, or the two factories would call
    // each other without end.
    container
        .BindSingle<UserPanelPresenter>([](di::Container& c) {
            return std::make_shared<UserPanelPresenter>(
                c.Resolve<di::SignalBus>(), c.Resolve<UserPanel>(), c.Resolve<UserModel>(),
                c.Resolve<CloudModel>(), c.Resolve<UserPanelModel>(), c.Resolve<WheelPresenter>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<LockPanelPresenter>([](di::Container& c) {
            return std::make_shared<LockPanelPresenter>(c.Resolve<di::SignalBus>(), c.Resolve<LockPanel>(),
                                                        c.Resolve<LockPanelModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // Bound as a single, so UserPanelPresenter works with the same instance that the container
    // initialises.
    container
        .BindSingle<WheelPresenter>([](di::Container& c) {
            return std::make_shared<WheelPresenter>(c.Resolve<di::SignalBus>(), c.Resolve<WheelView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    // The models are bound without the initialise and dispose interfaces, so any setup they need
    // has to happen in their constructors.
    container.BindSingle<UserPanelModel>([](di::Container& c) {
        return std::make_shared<UserPanelModel>(c.Resolve<di::SignalBus>(), c.Resolve<UserModel>(),
                                                c.Resolve<CloudModel>());
    });
    // The LockPanelModel constructor copies the account, the password and the lock settings out of
    // UserModel, so UserModel must hold its data before this factory runs.
    container.BindSingle<LockPanelModel>([](di::Container& c) {
        return std::make_shared<LockPanelModel>(c.Resolve<di::SignalBus>(), c.Resolve<UserModel>(),
                                                c.Resolve<LockModel>());
    });
}
