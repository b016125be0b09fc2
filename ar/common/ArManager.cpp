/*
 * Connects the AR engine's events to the model holders of the scene. Awake registers the handlers;
 * the initialized one loads the listed data sets, and Load gives each enabled new target a copy of
 * the holder template and a found/lost handler. What those handlers report is passed on as target
 * names through the manager's own subjects. The holders are collected in _arModels, where
 * GetArModel looks them up.
 */
#include "ar/common/ArManager.h"

#include <memory>
#include <stdexcept>

#include "ar/common/ArDataSets.h"
#include "ar/common/ArModelBehaviour.h"
#include "ar/common/CustomTrackableEventHandler.h"
#include "base/Log.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "tracking/ImageTarget.h"

namespace vexo::common {

ArManager::ArManager(engine::SceneObject& owner, engine::Ref<engine::SceneObject> escapeContainer_,
                     engine::Prefab arModelBehaviourPrefab_, std::vector<std::string> dateSets_)
    : Component(owner),
      escapeContainer(std::move(escapeContainer_)),
      arModelBehaviourPrefab(std::move(arModelBehaviourPrefab_)),
      dateSets(std::move(dateSets_)),
      _ar(tracking::ArEngine::Current()) {}

void ArManager::Awake() {
    // The handlers capture this, so OnDestroy must unregister each of them by the id kept here.
    _initializedHandler = _ar.RegisterInitializedHandler([this] { OnArInitialized(); });
    _startedHandler = _ar.RegisterStartedHandler([this] { OnArStarted(); });
    _pauseHandler = _ar.RegisterPauseHandler([this](bool paused) { OnArPaused(paused); });
}

void ArManager::OnDestroy() {
    _ar.UnregisterHandler(_initializedHandler);
    _ar.UnregisterHandler(_startedHandler);
    _ar.UnregisterHandler(_pauseHandler);
}

void ArManager::OnArStarted() {
    _ar.SetMaxSimultaneousImageTargets(1);
    _ar.SetFocusMode(tracking::FocusMode::ContinuousAuto);
}

void ArManager::OnArPaused(bool paused) {
    // The focus mode is set again on resume; a pause itself needs no action.
    if (!paused) _ar.SetFocusMode(tracking::FocusMode::ContinuousAuto);
}

void ArManager::OnArInitialized() {
    // A new run starts a new list; the holder objects of an earlier run are not destroyed here.
    _arModels.clear();
    ArDataSets::LoadListed(
        GameObject(), dateSets,
        [this](const std::string& name, engine::Transform& container, std::function<void()> done) {
            Load(name, container, std::move(done));
        },
        [this] { _initialized.OnNext({}); });
}

void ArManager::Load(const std::string& dataSetName, engine::Transform& container,
                     std::function<void()> completeCallback) {
    // A failed set still reports completion, because LoadListed counts these calls and would
    // otherwise never reach its total, leaving OnInitialized silent.
    if (!ArDataSets::LoadAndActivate(dataSetName)) {
        if (completeCallback) completeCallback();
        return;
    }
    ArDataSets::TakeNewTargets(container, [this](tracking::ImageTarget& target) {
        // A disabled target keeps its new name and parent, and gets no holder and no handler.
        if (!target.Enabled()) return;
        // The template's pose is a world pose, kept under the target.
        engine::SceneObject& copy = arModelBehaviourPrefab.Instantiate();
        copy.SetParent(&target.GameObject(), true);
        ArModelBehaviour* holder = copy.GetComponent<ArModelBehaviour>();
        auto& handler = target.GameObject().AddComponent<CustomTrackableEventHandler>();
        // Copied into both subscriptions, so reporting a name does not need the target again.
        const std::string name = target.TrackableName();
        // Tied to the manager's object rather than the target's, because the callbacks use this.
        rx::AddTo(handler.OnFound().Subscribe(
                      [this, name](tracking::ImageTarget*) { _trackingFound.OnNext(name); }),
                  GameObject());
        rx::AddTo(
            handler.OnLost().Subscribe([this, name](tracking::ImageTarget*) { _trackingLost.OnNext(name); }),
            GameObject());
        if (!holder)
            throw std::runtime_error("the model-holder template '" + arModelBehaviourPrefab.Name() +
                                     "' has no ArModelBehaviour");
        // GetArModel compares the target's name, so a holder can be found only once its target is
        // set.
        holder->SetDataSetTrackableTarget(&target);
        _arModels.emplace_back(holder);
    });
    if (completeCallback) completeCallback();
}

ArModelBehaviour* ArManager::GetArModel(const std::string& id) const {
    // Get gives null for a holder destroyed since, which is skipped.
    for (const auto& holder : _arModels)
        if (auto* h = holder.Get(); h && h->TrackableName() == id) return h;
    return nullptr;
}

void ArManager::SetEscapeTransformPosition(project::so::ModelData::ModelType type) {
    // In its parent's space a Box puts the container at z 3.5, one unit farther out than the other
    // types, and at y 0 instead of -0.4.
    escapeContainer->GetTransform().SetLocalPosition(
        type == project::so::ModelData::ModelType::Box ? glm::vec3(0, 0, 3.5f) : glm::vec3(0, -0.4f, 2.5f));
}

void ArManager::SetInBoxContainer(engine::Transform& tf) {
    inBoxContainer = &tf;
    base::Log::Info(tf.GameObject().Name());
}

}  // namespace vexo::common
