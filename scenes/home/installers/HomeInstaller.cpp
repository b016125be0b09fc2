#include "scenes/home/installers/HomeInstaller.h"

#include "di/Container.h"
#include "di/SignalBus.h"
#include "scenes/home/presenter/HomeScenePresenter.h"
#include "scenes/home/presenter/WheelPresenter.h"
#include "scenes/home/view/HomeSceneView.h"
#include "scenes/home/view/WheelView.h"
#include "shell/project/model/UserModel.h"

void HomeInstaller::InstallBindings(di::Container& container) {
    using vexo::scene::home::HomeScenePresenter;
    using vexo::scene::home::HomeSceneView;
    using vexo::scene::home::presenter::WheelPresenter;
    using vexo::scene::home::view::WheelView;
    // The robot area's signals, and the account and lock panels' presenters and models, are bound
    // here between the scene presenter and the wheel presenter once the robot area exists.
    container
        .BindSingle<HomeScenePresenter>([](di::Container& c) {
            return std::make_shared<HomeScenePresenter>(c.Resolve<di::SignalBus>(),
                                                        c.Resolve<HomeSceneView>(),
                                                        c.Resolve<vexo::project::model::UserModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<WheelPresenter>([](di::Container& c) {
            return std::make_shared<WheelPresenter>(c.Resolve<di::SignalBus>(), c.Resolve<WheelView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
}
