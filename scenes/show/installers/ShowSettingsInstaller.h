#pragma once

#include <memory>

#include "scenes/show/model/ShowModel.h"

namespace di {
class Container;
}
namespace vexo::ar::templates {
class ModelTemplates;
}

// Binds the show model's settings: one ModelData per target of the book's data sets, as the
// model catalogue (the assets' models/targets.json) gives them. A catalogue that could not be
// read has logged its error and gives no entries; the targets then show nothing.
class ShowSettingsInstaller {
public:
    static void InstallBindings(di::Container& container);
    static std::shared_ptr<vexo::scene::show::model::ShowModel::Settings> Load(
        const vexo::ar::templates::ModelTemplates& catalogue);
};
