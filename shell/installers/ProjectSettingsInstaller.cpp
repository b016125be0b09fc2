#include "shell/installers/ProjectSettingsInstaller.h"

#include "base/Log.h"
#include "di/Container.h"
#include "engine/Prefab.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/ProjectModel.h"
#include "shell/project/so/SettingsAsset.h"

using namespace vexo::project;
using so::Field;

void ProjectSettingsInstaller::InstallBindings(di::Container& container,
                                               const std::filesystem::path& assetsPath) {
    const auto project = so::LoadSettingsAsset(assetsPath, "project");
    auto projectSettings = std::make_shared<model::ProjectModel::Settings>();
    projectSettings->productNumber = Field<std::string>(project, "project", "productNumber");
    projectSettings->defaultBookName = Field<std::string>(project, "project", "defaultBookName");
    projectSettings->useInGameDebugConsole = Field<bool>(project, "project", "useInGameDebugConsole");
    const auto prefabName = project.value("inGameDebugConsolePrefab", std::string());
    if (!prefabName.empty()) {
        if (const auto* prefab = engine::PrefabRegistry::Current().Find(prefabName))
            projectSettings->inGameDebugConsolePrefab = *prefab;
        else
            throw so::SettingsError("settings/project.json names a console template \"" + prefabName +
                                    "\" that the app does not carry");
    }
    container.BindInstance<model::ProjectModel::Settings>(projectSettings);

    const auto lock = so::LoadSettingsAsset(assetsPath, "lock");
    auto lockSettings = std::make_shared<model::LockModel::Settings>();
    lockSettings->defaultUseMinutes = Field<int>(lock, "lock", "defaultUseMinutes");
    lockSettings->defaultLockMinutes = Field<int>(lock, "lock", "defaultLockMinutes");
    container.BindInstance<model::LockModel::Settings>(lockSettings);
}
