/*
 * On start the view listens to the progressor, then asks the scene loader for the next scene, and
 * each progress value becomes a text parameter. The transition popup is separate from that path.
 */
#include "shell/project/view/LoadingView.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationParamsManager.h"
#include "media/helper/PopupHelper.h"
#include "rx-engine/AddTo.h"
#include "shell/project/ProjectPresenter.h"
#include "ui/Progressor.h"
#include "ui/SceneLoader.h"
#include "ui/UIView.h"

namespace vexo::project::view {

LoadingView::LoadingView(engine::SceneObject& owner, ui::UIView& uiView_,
                         l10n::LocalizationParamsManager* paramsManager, ui::Progressor& progressor_,
                         ui::SceneLoader& sceneLoader_)
    : Component(owner),
      uiView(uiView_),
      localizationParamsManager(paramsManager),
      progressor(progressor_),
      sceneLoader(sceneLoader_) {}

// 0.125 becomes 12.5 and gives 12, while 0.375 becomes 37.5 and gives 38.
int LoadingView::Percent(float progress) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100.0));
}

void LoadingView::Start() {
    // Subscribing comes before the load starts, so that its first progress is not missed.
    rx::AddTo(progressor->OnProgressChanged().Subscribe([this](float p) { OnProgress(p); }), GameObject());
    const std::string next = ProjectPresenter::NextSceneName().value_or("");
    base::Log::Info("NEXT SCENE: " + next);
    sceneLoader->LoadSceneAsync(next, engine::LoadSceneMode::Single);
}

void LoadingView::OnProgress(float progress) {
    if (auto* params = localizationParamsManager.Get())
        params->SetParameterValue("Progress", fmt::format("{0}", Percent(progress)));
}

void LoadingView::ShowTransitionPopup() {
    if (_transitionPopup) return;
    // The callback reads _transitionPopup when it runs, since the member is assigned only after
    // this call returns.
    _transitionPopup = helper::PopupHelper::ShowTransitionPopup(
        nullptr,
        [this] {
            if (auto* p = _transitionPopup.Get()) p->Hide(false);
        },
        nullptr, nullptr);
}

}  // namespace vexo::project::view
