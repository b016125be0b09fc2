#include "app/ProjectInstaller.h"

#include "cloud/model/CloudModel.h"
#include "di/Container.h"
#include "di/SignalBus.h"
#include "shell/project/ProjectPresenter.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/ProjectModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"

using namespace vexo::project;

void ProjectInstaller::InstallBindings(di::Container& container) {
    auto bus = std::make_shared<di::SignalBus>();
    bus->DeclareSignal<signal::AppFocusSignal>();
    bus->DeclareSignal<signal::AppPauseSignal>();
    bus->DeclareSignal<signal::AppQuitSignal>();
    bus->DeclareSignal<signal::ImageTargetFoundSignal>();
    bus->DeclareSignal<signal::ImageTargetLostSignal>();
    bus->DeclareSignal<signal::ChangeSceneSignal>();
    bus->DeclareSignal<signal::UpdateLockedTimeSignal>();
    container.BindInstance<di::SignalBus>(bus);

    container.BindSingle<ProjectPresenter>([](di::Container& c) {
        return std::make_shared<ProjectPresenter>(
            c.Resolve<di::SignalBus>(), c.Resolve<model::ProjectModel>(), c.Resolve<model::UserModel>());
    });
    container.BindSingle<model::ProjectModel>([](di::Container& c) {
        return std::make_shared<model::ProjectModel>(c.Resolve<model::ProjectModel::Settings>());
    });
    container.BindSingle<model::LockModel>([](di::Container& c) {
        // UserModel needs LockModel, so LockModel resolves UserModel on first use.
        di::Container* self = &c;
        auto token = c.LifeToken();
        return std::make_shared<model::LockModel>(
            c.Resolve<di::SignalBus>(), c.Resolve<model::LockModel::Settings>(), [self, token] {
                if (!token || !*token) throw std::logic_error("the project container is gone");
                return self->Resolve<model::UserModel>();
            });
    });
    container.BindSingle<model::UserModel>([](di::Container& c) {
        return std::make_shared<model::UserModel>(c.Resolve<model::ProjectModel>(),
                                                  c.Resolve<model::LockModel>());
    });
    // After UserModel, whose constructor stores the default language that picks the region.
    container.BindSingle<model::CloudModel>(
        [](di::Container& c) { return std::make_shared<model::CloudModel>(c.Resolve<model::UserModel>()); });
    container
        .BindSingle<model::PageModel>([](di::Container& c) {
            return std::make_shared<model::PageModel>(c.Resolve<model::PageModel::Settings>());
        })
        .AsLazy();
}
