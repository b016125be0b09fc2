/*
 * Assembles the loading screen: a progress text, a bar under it and a scene loader, all on or
 * under one view object. The loader gets the progressor, and LoadingView ties together the view,
 * the text's parameters, the progressor and the loader.
 */
#include "scenes/loading/LoadingScene.h"

#include "l10n/LocalizationParamsManager.h"
#include "media/common/UiBuilder.h"
#include "shell/core/SceneAssembly.h"
#include "shell/project/view/LoadingView.h"
#include "ui/Image.h"
#include "ui/Progressor.h"
#include "ui/SceneLoader.h"
#include "ui/UIView.h"

namespace vexo::scene {

void BuildLoadingScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    // The loading scene has no container.
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();
    auto& viewObject = core::SceneAssembly::View(canvas, "LoadingView", "Loading");
    auto& uiView = *viewObject.GetComponent<ui::UIView>();
    auto& progressText = Rect(viewObject, "Progress", {screen.x / 2, screen.y / 2}, {400, 80});
    Label(progressText, "loading/progress");
    auto& params = progressText.AddComponent<l10n::LocalizationParamsManager>();
    // The bar's centre lies 80 units from the text's. The text reaches 40 units from its centre
    // and the bar 12 from its own, which leaves a gap of 28.
    auto& bar = Rect(viewObject, "ProgressBar", {screen.x / 2, screen.y / 2 - 80}, {600, 24});
    // The progressor shows its value on the bar's fill, from its first value on.
    auto& progressor = bar.AddComponent<ui::Progressor>(&Image(bar, "progress-bar"));
    auto& loader = viewObject.AddComponent<ui::SceneLoader>();
    loader.SetProgressor(&progressor);
    // Comes last because it takes references to the components made above.
    viewObject.AddComponent<project::view::LoadingView>(uiView, &params, progressor, loader);
}

}  // namespace vexo::scene
