#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rx/ReactiveCollection.h"
#include "shell/project/so/ModelData.h"

namespace vexo::scene::show::model {

// The show scene's model: the ids of the targets the AR engine reports as tracked, in order of
// arrival, and the lookup of a target's data. The tracked list is a list, not a set: a second
// found report for a listed id appends a second entry, a lost report removes the first equal one.
class ShowModel {
public:
    // The editor's data: one entry per target of the book's data sets.
    struct Settings {
        std::vector<project::so::ModelData> dataList;
    };

    // Raised for an id that no entry of the settings carries: the settings are incomplete.
    class UnknownTargetError : public std::out_of_range {
    public:
        using std::out_of_range::out_of_range;
    };

    explicit ShowModel(std::shared_ptr<Settings> settings);

    rx::ReactiveCollection<std::string>& TrackedList() { return _trackedList; }
    const rx::ReactiveCollection<std::string>& TrackedList() const { return _trackedList; }
    const Settings& GetSettings() const { return *_settings; }

    // Whether an entry carries this id.
    bool HasModelData(const std::string& id) const;
    // The first entry with this id (ordinal). Throws UnknownTargetError naming the id when none has it.
    const project::so::ModelData& GetModelData(const std::string& id) const;
    project::so::ModelData::ModelType GetModelType(const std::string& id) const;

private:
    const project::so::ModelData* Find(const std::string& id) const;

    std::shared_ptr<Settings> _settings;
    rx::ReactiveCollection<std::string> _trackedList;
};

}  // namespace vexo::scene::show::model
