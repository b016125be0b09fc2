/*
 * Brings up the AR targets and turns their tracking events into streams of names. Awake registers
 * with the AR engine; its initialised event starts a run over the listed data sets, each loaded
 * through Load, and its started event applies the tracking and focus settings. Load gives each new
 * target a handler whose found and lost events feed the streams until OnDestroy.
 */
#include "ar/common/ImageTargetManager.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "ar/common/ArDataSets.h"
#include "ar/common/CustomTrackableEventHandler.h"
#include "base/Log.h"
#include "engine/SceneObject.h"
#include "tracking/ImageTarget.h"

namespace vexo::common {

ImageTargetManager::ImageTargetManager(engine::SceneObject& owner, engine::Prefab trackedEffect_,
                                       std::vector<std::string> dateSets_)
    : Component(owner),
      trackedEffect(std::move(trackedEffect_)),
      dateSets(std::move(dateSets_)),
      _ar(tracking::ArEngine::Current()) {}

void ImageTargetManager::Awake() {
    _initializedHandler = _ar.RegisterInitializedHandler([this] { OnArInitialized(); });
    _startedHandler = _ar.RegisterStartedHandler([this] { OnArStarted(); });
}

// The handlers and the subscriptions capture this, so all of them must be released before the
// object goes.
void ImageTargetManager::OnDestroy() {
    _disposables.Dispose();
    _ar.UnregisterHandler(_initializedHandler);
    _ar.UnregisterHandler(_startedHandler);
}

void ImageTargetManager::OnArStarted() {
    _ar.SetMaxSimultaneousImageTargets(1);
    _ar.SetFocusMode(tracking::FocusMode::ContinuousAuto);
}

void ImageTargetManager::OnArInitialized() {
    ArDataSets::LoadListed(
        GameObject(), dateSets,
        [this](const std::string& name, engine::Transform& container, std::function<void()> done) {
            // Passes no augmentation object, so targets from the list get the log line instead of
            // a copy.
            Load(name, container, std::move(done));
        },
        [this] { _initialized.OnNext({}); });
}

void ImageTargetManager::Load(const std::string& dataSetName, engine::Transform& container,
                              std::function<void()> completeCallback,
                              const engine::Prefab* augmentationObject) {
    if (!ArDataSets::LoadAndActivate(dataSetName)) {
        if (completeCallback) completeCallback();
        return;
    }
    // The callback captures Load's locals by reference and so must not outlive the call; the
    // subscriptions made inside it capture only this.
    ArDataSets::TakeNewTargets(container, [&](tracking::ImageTarget& target) {
        auto& handler = target.GameObject().AddComponent<CustomTrackableEventHandler>();
        handler.OnFound()
            .Subscribe([this](tracking::ImageTarget* found) {
                if (!found) return;
                trackedEffect.Instantiate(&found->GameObject());
                _found.OnNext(found->TrackableName());
            })
            .AddTo(_disposables);
        handler.OnLost()
            .Subscribe([this](tracking::ImageTarget* lost) {
                if (lost) _lost.OnNext(lost->TrackableName());
            })
            .AddTo(_disposables);
        if (!augmentationObject) {
            base::Log::Info("<color=yellow>Warning: No augmentation object specified for: " +
                            target.TrackableName() + "</color>");
        } else {
            engine::SceneObject& copy = augmentationObject->Instantiate(&target.GameObject());
            engine::Transform& tf = copy.GetTransform();
            // Overwrites the prefab's own placement; the copy is switched on after that, when its
            // pose is already final.
            tf.SetLocalPosition({0, 0, 0});
            tf.SetLocalRotation(glm::quat(1, 0, 0, 0));
            tf.SetLocalScale(glm::vec3(0.005f));
            copy.SetActive(true);
        }
    });
    if (completeCallback) completeCallback();
}

}  // namespace vexo::common
