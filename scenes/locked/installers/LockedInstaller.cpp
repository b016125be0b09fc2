/*
 * Binds the locked presenter through a factory that resolves the signal bus and the view.
 * BuildLockedScene registers that view before it adds this installer.
 */
#include "scenes/locked/installers/LockedInstaller.h"

#include "di/Container.h"
#include "di/SignalBus.h"
#include "scenes/locked/LockedScenePresenter.h"
#include "scenes/locked/LockedSceneView.h"

void LockedInstaller::InstallBindings(di::Container& container) {
    using vexo::scene::Locked::LockedScenePresenter;
    using vexo::scene::Locked::LockedSceneView;
    container.BindSingle<LockedScenePresenter>([](di::Container& c) {
        return std::make_shared<LockedScenePresenter>(c.Resolve<di::SignalBus>(),
                                                      c.Resolve<LockedSceneView>());
    });
}
