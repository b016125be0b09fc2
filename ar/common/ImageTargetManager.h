#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "tracking/ArEngine.h"

namespace vexo::common {

// The game scene's AR target loader (the AR picture quiz): when the AR engine reports itself
// initialised it loads the book's data sets and reports the name of every loaded target each time
// it is found or lost, placing a "tracked" effect on a target each time it is found.
class ImageTargetManager : public engine::Component {
public:
    ImageTargetManager(engine::SceneObject& owner, engine::Prefab trackedEffect_,
                       std::vector<std::string> dateSets_);

    // Set by the scene assembly: the effect copied onto a target each time it is found, and the data sets.
    engine::Prefab trackedEffect;
    std::vector<std::string> dateSets;

    // Fires once per load run, after its last data set was attempted (no memory).
    rx::Observable<rx::Unit> OnInitialized() const { return _initialized.AsObservable(); }
    rx::Observable<std::string> OnFound() const { return _found.AsObservable(); }
    rx::Observable<std::string> OnLost() const { return _lost.AsObservable(); }

    // Loads one data set into `container` and calls `completeCallback` (when given) at the end,
    // also when the load fails. Each loaded target gets its own copy of `augmentationObject`
    // when one is given.
    void Load(const std::string& dataSetName, engine::Transform& container,
              std::function<void()> completeCallback, const engine::Prefab* augmentationObject = nullptr);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnArInitialized();
    void OnArStarted();

    rx::Subject<rx::Unit> _initialized;
    rx::Subject<std::string> _found;
    rx::Subject<std::string> _lost;
    rx::CompositeDisposable _disposables;
    // The AR engine of the engine the manager is made in.
    tracking::ArEngine& _ar;
    tracking::ArEngine::HandlerId _initializedHandler = 0;
    tracking::ArEngine::HandlerId _startedHandler = 0;
};

}  // namespace vexo::common
