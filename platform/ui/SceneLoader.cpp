/*
 * Starts a scene load, keeps its operation, and passes the progress on from Update while it runs
 * and from the completion callback at the end.
 */
#include "ui/SceneLoader.h"

#include "engine/Engine.h"
#include "ui/Progressor.h"

namespace ui {

std::shared_ptr<engine::AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& sceneName,
                                                                    engine::LoadSceneMode mode) {
    _operation = engine::Engine::Current().Scenes().LoadSceneAsync(sceneName, mode);
    Report(0);
    // The callback may run when this component is gone or a newer load has replaced `_operation`,
    // so it looks both up again and stays silent if either has changed.
    engine::Ref<SceneLoader> self(this);
    std::weak_ptr<engine::AsyncOperation> weak = _operation;
    _completion.Set(_operation->OnCompleted().Subscribe([self, weak](rx::Unit) {
        auto* loader = self.Get();
        auto op = weak.lock();
        if (!loader || !op || op != loader->_operation || op->Failed()) return;
        loader->Report(1);
        loader->_completed.OnNext({});
    }));
    return _operation;
}

void SceneLoader::Update() {
    if (IsLoading()) Report(_operation->Progress());
}

void SceneLoader::Report(float progress) {
    if (auto* p = _progressor.Get()) p->SetProgress(progress);
}

}  // namespace ui
