#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "rx/Subject.h"
#include "shell/project/so/ModelData.h"
#include "tracking/ArEngine.h"

namespace vexo::common {

class ArModelBehaviour;

// The show scene's AR target loader: when the AR engine reports itself initialised it loads the
// book's data sets, gives every enabled target a model holder (a copy of the holder template) and
// reports the target's name each time it is found or lost. It answers model lookups by target
// name and places the escape container, where a model taken off its target is shown.
class ArManager : public engine::Component {
public:
    ArManager(engine::SceneObject& owner, engine::Ref<engine::SceneObject> escapeContainer_,
              engine::Prefab arModelBehaviourPrefab_, std::vector<std::string> dateSets_);

    // Set by the scene assembly: the escape container (a scene object in front of the AR camera;
    // its transform is the container), the model-holder template and the data sets to load, in order.
    engine::Ref<engine::SceneObject> escapeContainer;
    engine::Prefab arModelBehaviourPrefab;
    std::vector<std::string> dateSets;

    rx::Observable<std::string> OnTrackingFound() const { return _trackingFound.AsObservable(); }
    rx::Observable<std::string> OnTrackingLost() const { return _trackingLost.AsObservable(); }
    // Fires once per load run, after its last data set was attempted (no memory).
    rx::Observable<rx::Unit> OnInitialized() const { return _initialized.AsObservable(); }

    // The holders the current load run made, in making order: the list itself. A holder destroyed
    // since tests as gone.
    std::vector<engine::Ref<ArModelBehaviour>>& GetArModelBehaviours() { return _arModels; }
    // The first holder whose target has this name (ordinal), or null.
    ArModelBehaviour* GetArModel(const std::string& id) const;

    // The escape container's local position for a kind of target.
    void SetEscapeTransformPosition(project::so::ModelData::ModelType type);
    // Loads one data set into `container` and calls `completeCallback` (when given) at the end,
    // also when the load fails. A holder template without an ArModelBehaviour raises
    // std::runtime_error, which ends the load there (the callback is not called).
    void Load(const std::string& dataSetName, engine::Transform& container,
              std::function<void()> completeCallback);
    // Keeps the transform in inBoxContainer (read by nothing) and logs its object's name.
    void SetInBoxContainer(engine::Transform& tf);
    engine::Transform* inBoxContainer = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnArInitialized();
    void OnArStarted();
    void OnArPaused(bool paused);

    rx::Subject<std::string> _trackingFound;
    rx::Subject<std::string> _trackingLost;
    rx::Subject<rx::Unit> _initialized;
    std::vector<engine::Ref<ArModelBehaviour>> _arModels;
    // The AR engine of the engine the manager is made in.
    tracking::ArEngine& _ar;
    tracking::ArEngine::HandlerId _initializedHandler = 0;
    tracking::ArEngine::HandlerId _startedHandler = 0;
    tracking::ArEngine::HandlerId _pauseHandler = 0;
};

}  // namespace vexo::common
