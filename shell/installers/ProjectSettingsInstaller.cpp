/*
 * Reads the project, page and lock settings in that order, fills a settings object from each and
 * binds it in the container. The page list goes through LoadPageSettings, which checks the shape
 * and position of its entries. A wrong shape, a misnumbered page or an unknown console template
 * throws a SettingsError. What was bound before the error stays bound, and the later settings are
 * not reached.
 */
#include "shell/installers/ProjectSettingsInstaller.h"

#include "base/Log.h"
#include "di/Container.h"
#include "engine/Prefab.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/PageModel.h"
#include "shell/project/model/ProjectModel.h"
#include "shell/project/so/SettingsAsset.h"

using namespace vexo::project;
using so::Field;

namespace {

// The page list: one entry per page, in page order, the n-th with the id "n".
std::shared_ptr<model::PageModel::Settings> LoadPageSettings(const std::filesystem::path& assetsPath) {
    const auto page = so::LoadSettingsAsset(assetsPath, "page");
    const auto list = Field<nlohmann::json>(page, "page", "pageDataList");
    // A range loop over nlohmann json also accepts an object or a single value, so the list type
    // has to be checked before the loop. An empty list passes and gives settings without pages.
    if (!list.is_array()) throw so::SettingsError("settings/page.json: field \"pageDataList\" is not a list");
    auto settings = std::make_shared<model::PageModel::Settings>();
    for (const auto& entry : list) {
        if (!entry.is_object()) throw so::SettingsError("settings/page.json: a page entry is not an object");
        so::PageData data;
        data.id = Field<std::string>(entry, "page", "id");
        data.isFrontCover = Field<bool>(entry, "page", "isFrontCover");
        data.isBackCover = Field<bool>(entry, "page", "isBackCover");
        data.canCapture = Field<bool>(entry, "page", "canCapture");
        data.hasModel = Field<bool>(entry, "page", "hasModel");
        // The expected id comes from the number of pages stored so far: with two stored, the next
        // entry must be "3". The comparison is on text, so "03" is refused, as is a repeated "2".
        const std::string expected = std::to_string(settings->pageDataList.size() + 1);
        if (data.id != expected)
            throw so::SettingsError("settings/page.json: page " + expected + " has the id \"" + data.id +
                                    "\" (the pages are listed in order, with ids from \"1\")");
        settings->pageDataList.push_back(std::move(data));
    }
    return settings;
}

}  // namespace

void ProjectSettingsInstaller::InstallBindings(di::Container& container,
                                               const std::filesystem::path& assetsPath) {
    const auto project = so::LoadSettingsAsset(assetsPath, "project");
    auto projectSettings = std::make_shared<model::ProjectModel::Settings>();
    projectSettings->productNumber = Field<std::string>(project, "project", "productNumber");
    projectSettings->defaultBookName = Field<std::string>(project, "project", "defaultBookName");
    projectSettings->useInGameDebugConsole = Field<bool>(project, "project", "useInGameDebugConsole");
    // This key is optional. When it is missing the name is empty and the template field is left
    // alone, but a name that is given must be found in the prefab registry.
    const auto prefabName = project.value("inGameDebugConsolePrefab", std::string());
    if (!prefabName.empty()) {
        if (const auto* prefab = engine::PrefabRegistry::Current().Find(prefabName))
            projectSettings->inGameDebugConsolePrefab = *prefab;
        else
            throw so::SettingsError("settings/project.json names a console template \"" + prefabName +
                                    "\" that the app does not carry");
    }
    container.BindInstance<model::ProjectModel::Settings>(projectSettings);

    container.BindInstance<model::PageModel::Settings>(LoadPageSettings(assetsPath));

    const auto lock = so::LoadSettingsAsset(assetsPath, "lock");
    auto lockSettings = std::make_shared<model::LockModel::Settings>();
    lockSettings->defaultUseMinutes = Field<int>(lock, "lock", "defaultUseMinutes");
    lockSettings->defaultLockMinutes = Field<int>(lock, "lock", "defaultLockMinutes");
    container.BindInstance<model::LockModel::Settings>(lockSettings);
}
