/*
 * Builds the locked screen: a plain background, a panel, a title and the remaining time. The time
 * text carries a parameters component, which the view exposes to the presenter that writes each
 * new time into it. The view is registered with the scene context, where the presenter's factory
 * resolves it.
 */
#include "scenes/locked/LockedScene.h"

#include "l10n/LocalizationParamsManager.h"
#include "media/common/UiBuilder.h"
#include "scenes/locked/LockedSceneView.h"
#include "scenes/locked/installers/LockedInstaller.h"
#include "scenes/locked/installers/LockedSettingsInstaller.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "ui/UIView.h"

namespace vexo::scene {

void BuildLockedScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();
    auto& viewObject = core::SceneAssembly::View(canvas, "LockedView", "Locked");
    // A calm plain colour under the texts, which would stand on the black of an empty screen.
    auto& background = Image(FullScreen(viewObject, "Background"));
    background.SetColor({0.88f, 0.86f, 1.0f, 1});
    background.SetRaycastTarget(false);
    // Centred halfway between the two texts, (0.6 + 0.45) / 2 = 0.525, so that it backs both. At a
    // screen height of 1080 it covers 442 to 692, the title 608 to 688 and the time 446 to 526.
    Image(Rect(viewObject, "Panel", {screen.x / 2, screen.y * 0.525f}, {680, 250}), "panel")
        .SetRaycastTarget(false);
    Label(Rect(viewObject, "Title", {screen.x / 2, screen.y * 0.6f}, {600, 80}), "locked/title");
    auto& time = Rect(viewObject, "Time", {screen.x / 2, screen.y * 0.45f}, {600, 80});
    Label(time, "locked/time");
    auto& params = time.AddComponent<l10n::LocalizationParamsManager>();
    params.SetParameterValue("Time", "--:--:--");  // the text until the first time signal
    auto& view = viewObject.AddComponent<Locked::LockedSceneView>(params);
    context.RegisterView(view);
    context.AddInstaller(LockedInstaller::InstallBindings);
    context.AddInstaller(LockedSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene
