#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "tracking/DataSet.h"

namespace vexo::common {

// What both AR managers share of loading the book's data sets.
namespace ArDataSets {

// The data set to load for a listed name: with "-cn" while the current language is "zh-CN".
std::string NameToLoad(const std::string& listed);

// The container of a listed data set: an empty object of that name under `manager`, keeping
// its world pose.
engine::Transform& MakeContainer(engine::SceneObject& manager, const std::string& listed);

// Loads each listed data set into a container of its own under `manager` (MakeContainer), through
// `load(name to load, container, done)`; `allDone` runs once every load has called its `done`.
void LoadListed(
    engine::SceneObject& manager, const std::vector<std::string>& listed,
    const std::function<void(const std::string&, engine::Transform&, std::function<void()>)>& load,
    std::function<void()> allDone);

// Creates a data set and loads it (from the persistent data folder's ArData on Android, by name
// from the read-only assets elsewhere), logging where; then stops the tracker, activates the set
// and starts the tracker again. False (with the error line) when the load fails.
bool LoadAndActivate(const std::string& dataSetName);

// Takes every target the engine has just made ("New Game Object"), in the engine's order:
// renames it "<n>:DynamicImageTarget-<name>" (n from 1), moves it under `container` keeping its
// world pose and hands it to `take`.
void TakeNewTargets(engine::Transform& container, const std::function<void(tracking::ImageTarget&)>& take);

}  // namespace ArDataSets
}  // namespace vexo::common
