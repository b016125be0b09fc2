/*
 * Turns the model catalogue into the show model's settings once, at install time, keeping the
 * order of the catalogue's target ids.
 */
#include "scenes/show/installers/ShowSettingsInstaller.h"

#include "ar/template/ModelTemplates.h"
#include "di/Container.h"

using Settings = vexo::scene::show::model::ShowModel::Settings;

std::shared_ptr<Settings> ShowSettingsInstaller::Load(const vexo::ar::templates::ModelTemplates& catalogue) {
    auto settings = std::make_shared<Settings>();
    for (const auto& id : catalogue.TargetIds()) settings->dataList.push_back(catalogue.ModelDataFor(id));
    return settings;
}

void ShowSettingsInstaller::InstallBindings(di::Container& container) {
    const auto showModelSettings = Load(vexo::ar::templates::ModelTemplates::Current());
    // A finished instance, which the ShowModel factory in ShowInstaller resolves.
    container.BindInstance<Settings>(showModelSettings);
}
