/*
 * Registers a factory for the start scene's presenter, to run when the container makes the object.
 */
#include "shell/installers/StartInstaller.h"

#include "di/Container.h"
#include "di/SignalBus.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/scene/start/StartScenePresenter.h"
#include "shell/scene/start/StartSceneView.h"

void StartInstaller::InstallBindings(di::Container& container) {
    using vexo::project::model::LockModel;
    using vexo::project::model::PageModel;
    using vexo::project::model::UserModel;
    using vexo::scene::start::StartScenePresenter;
    using vexo::scene::start::StartSceneView;
    container.BindSingle<StartScenePresenter>([](di::Container& c) {
        // The factory takes its five dependencies from the container it is handed and captures
        // nothing, so the bus, the view and the three models must be resolvable from that
        // container by the time it runs.
        return std::make_shared<StartScenePresenter>(c.Resolve<di::SignalBus>(), c.Resolve<StartSceneView>(),
                                                     c.Resolve<LockModel>(), c.Resolve<UserModel>(),
                                                     c.Resolve<PageModel>());
    });
}
