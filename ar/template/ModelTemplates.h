#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Prefab.h"
#include "shell/project/so/ModelData.h"

namespace vexo::ar::templates {

class ModelTemplate;

// The model templates shipped under the assets' "models" folder and the table that gives every
// AR target its copies. The folder's "targets.json":
//
//   { "layers": { "RegionCapture": 11 },                        user layers the templates use
//     "holder": "holder.json",                                  the model holder
//     "kinds": { "page": { "type": "Page", "model": "page.json", "showEffect": "show-effect.json",
//                          "outline": "outline.json", "regionCapture": "capture-plane.json" }, ... },
//     "targets": [ { "id": "page-2", "kind": "page" },
//                  { "id": "page-13", "kind": "page", "animator": "animators/page-13.json" }, ... ] }
//
// Each target gets a copy of its kind's model whose textured parts (those that name no target
// of their own) show that target's colouring; "animator" gives the copy's animators another
// graph. A template that cannot be read, or whose textured parts name a target the table does
// not have, is one error line and is left out: its prefab is empty, so the targets of that kind
// show no model. Errors in the table itself leave the catalogue empty, also with one error line.
class ModelTemplates {
public:
    static constexpr const char* FolderName = "models";
    static constexpr const char* TableName = "targets.json";

    // Reads `folder`; defines the table's layers in the current engine.
    static ModelTemplates Load(const std::filesystem::path& folder);
    // The catalogue of the current engine, read from the assets on first use.
    static ModelTemplates& Current();

    // The error lines written while reading.
    const std::vector<std::string>& Errors() const { return _errors; }

    const std::vector<std::string>& TargetIds() const { return _targetIds; }
    bool HasTarget(const std::string& id) const { return _targets.contains(id); }
    // A template of the folder by its file's name without extension ("page", "outline"...); an
    // empty prefab when it is not one of the table's or could not be read.
    engine::Prefab Template(const std::string& name) const;
    engine::Prefab Holder() const;
    // The target's kind, and its four templates: the model as a copy for the target, the show
    // effect, the outline and the capture plane. Throws std::out_of_range for an id that the
    // table does not have.
    project::so::ModelData ModelDataFor(const std::string& id) const;

private:
    struct Kind {
        project::so::ModelData::ModelType type = project::so::ModelData::ModelType::Page;
        std::string model, showEffect, outline, regionCapture;
    };
    struct Target {
        std::string kind;
        std::shared_ptr<const engine::AnimatorController> animator;
    };

    void Fail(const std::string& message);
    std::shared_ptr<const ModelTemplate> Find(const std::string& file) const;

    std::vector<std::string> _errors;
    std::string _holder;
    std::map<std::string, Kind> _kinds;
    std::map<std::string, Target> _targets;
    std::vector<std::string> _targetIds;
    std::map<std::string, std::shared_ptr<const ModelTemplate>> _templates;  // by file; null: failed
};

}  // namespace vexo::ar::templates
