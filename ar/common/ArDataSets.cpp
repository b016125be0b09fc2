/*
 * Loads tracking data sets into the current engine's tracker and sorts the resulting targets into
 * containers in the scene. LoadListed makes a container for each listed name and leaves the
 * loading to a callback, which can call LoadAndActivate and then TakeNewTargets. New targets are
 * recognised by object name alone, so they should be taken after each load and before the next, or
 * two sets would share a container.
 */
#include "ar/common/ArDataSets.h"

#include <memory>
#include <utility>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationManager.h"
#include "tracking/ArEngine.h"
#include "tracking/ImageTarget.h"

namespace vexo::common::ArDataSets {

// While the language is "zh-CN", a listed "book" loads as "book-cn"; its container is still named
// "book".
std::string NameToLoad(const std::string& listed) {
    return l10n::LocalizationManager::Instance().CurrentLanguageCode() == "zh-CN" ? listed + "-cn" : listed;
}

engine::Transform& MakeContainer(engine::SceneObject& manager, const std::string& listed) {
    auto& container = engine::CurrentEngine().CreateObject(listed);
    container.SetParent(&manager, true);
    return container.GetTransform();
}

bool LoadAndActivate(const std::string& dataSetName) {
    auto& engine = engine::CurrentEngine();
    auto& tracker = tracking::ArEngine::Of(engine).Tracker();
    tracking::DataSet& dataSet = tracker.CreateDataSet();
    bool loaded;
    if (engine.App().Platform() == engine::RuntimePlatform::Android) {
        const std::string path =
            engine.App().PersistentDataPath().string() + "/" + "ArData" + "/" + dataSetName + ".xml";
        base::Log::Info("File load at: " + path);
        loaded = dataSet.Load(path, tracking::StorageType::Absolute);
    } else {
        base::Log::Info("File load at: " + dataSetName);
        loaded = dataSet.Load(dataSetName, tracking::StorageType::Assets);
    }
    if (!loaded) {
        base::Log::Error("<color=yellow>Failed to load dataset: '" + dataSetName + "'</color>");
        return false;
    }
    // The tracker is stopped while the set is activated. Trouble from here on is logged only; the
    // result tells whether the load worked.
    tracker.Stop();
    if (!tracker.ActivateDataSet(dataSet))
        base::Log::Info("<color=yellow>Failed to Activate DataSet: " + dataSetName + "</color>");
    if (!tracker.Start()) base::Log::Info("<color=yellow>Tracker Failed to Start.</color>");
    return true;
}

void TakeNewTargets(engine::Transform& container, const std::function<void(tracking::ImageTarget&)>& take) {
    int n = 0;
    for (tracking::ImageTarget* target : tracking::ArEngine::Of(engine::CurrentEngine()).Trackables()) {
        engine::SceneObject& object = target->GameObject();
        // Renaming marks a target as taken, so a later call skips it. The number counts new
        // targets only and restarts at 1 with each call.
        if (object.Name() != tracking::DataSet::kTargetObjectName) continue;
        ++n;
        object.SetName(std::to_string(n) + ":DynamicImageTarget-" + target->TrackableName());
        object.SetParent(&container.GameObject(), true);
        take(*target);
    }
}

void LoadListed(
    engine::SceneObject& manager, const std::vector<std::string>& listed,
    const std::function<void(const std::string&, engine::Transform&, std::function<void()>)>& load,
    std::function<void()> allDone) {
    // Shared by the done callbacks, so both outlive this call when a load finishes later. With
    // three names allDone runs at the third done; with an empty list it does not run.
    auto completed = std::make_shared<std::size_t>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(allDone));
    const std::size_t total = listed.size();
    const std::vector<std::string> names = listed;  // the list may change while it loads
    for (const std::string& name : names) {
        engine::Transform& container = MakeContainer(manager, name);
        load(NameToLoad(name), container, [completed, done, total] {
            if (++*completed == total && *done) (*done)();
        });
    }
}

}  // namespace vexo::common::ArDataSets
