#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "ui/Progressor.h"

namespace ui {

// Starts an asynchronous scene load and reports its progress to a progressor every frame (in
// the update phase) until the load is done; then the progress is 1 and the completion raised.
// A failed load (unknown scene) reports no completion.
class SceneLoader : public engine::Component {
public:
    explicit SceneLoader(engine::SceneObject& owner) : Component(owner) {}

    Progressor* GetProgressor() const { return _progressor.Get(); }
    void SetProgressor(Progressor* progressor) { _progressor = progressor; }

    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(
        const std::string& sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    bool IsLoading() const { return _operation && !_operation->IsDone(); }
    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return _operation; }
    rx::Observable<rx::Unit> OnLoadCompleted() const { return _completed.AsObservable(); }

    void Update() override;

private:
    void Report(float progress);

    engine::Ref<Progressor> _progressor;
    std::shared_ptr<engine::AsyncOperation> _operation;
    rx::Subject<rx::Unit> _completed;
    rx::SerialDisposable _completion;
};

}  // namespace ui
