/*
 * Builds the start screen in code: a background, a version label and a start button under one
 * view, whose component is registered with the scene context ahead of the two installers.
 */
#include "scenes/start/StartScene.h"

#include "engine/Engine.h"
#include "media/common/UiBuilder.h"
#include "scenes/start/StartSceneView.h"
#include "scenes/start/installers/StartInstaller.h"
#include "scenes/start/installers/StartSettingsInstaller.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "ui/UIView.h"

namespace vexo::scene {

void BuildStartScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();
    auto& viewObject = core::SceneAssembly::View(canvas, "StartView", "Start");
    Image(FullScreen(viewObject, "Background"), "start-background");
    // Created empty, as StartScenePresenter::Initialize writes the version into it. It is placed
    // 160 in from the right edge, so at x 840 on a screen 1000 wide.
    auto& version = Label(Rect(viewObject, "Version", {screen.x - 160, 40}, {300, 48}), "");
    auto& startButton = Button(viewObject, "StartButton", "start/button", {screen.x / 2, screen.y * 0.25f});
    auto& view = viewObject.AddComponent<start::StartSceneView>(version, startButton);
    context.RegisterView(view);
    context.AddInstaller(StartInstaller::InstallBindings);
    context.AddInstaller(StartSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene
