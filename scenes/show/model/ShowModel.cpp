/*
 * Finds a target's settings entry by a linear scan for an equal id.
 */
#include "scenes/show/model/ShowModel.h"

namespace vexo::scene::show::model {

// Null settings are replaced by an empty Settings, so the lookups can dereference _settings and
// simply find nothing.
ShowModel::ShowModel(std::shared_ptr<Settings> settings)
    : _settings(settings ? std::move(settings) : std::make_shared<Settings>()) {}

// The result points into dataList, so changing that vector can invalidate it.
const project::so::ModelData* ShowModel::Find(const std::string& id) const {
    for (const auto& data : _settings->dataList)
        if (data.id == id) return &data;
    return nullptr;
}

bool ShowModel::HasModelData(const std::string& id) const {
    return Find(id) != nullptr;
}

const project::so::ModelData& ShowModel::GetModelData(const std::string& id) const {
    if (const auto* data = Find(id)) return *data;
    throw UnknownTargetError("the show settings have no model data for the target '" + id + "'");
}

project::so::ModelData::ModelType ShowModel::GetModelType(const std::string& id) const {
    return GetModelData(id).type;
}

}  // namespace vexo::scene::show::model
