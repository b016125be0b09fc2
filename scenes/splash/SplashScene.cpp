/*
 * Assembles the splash scene in code: a full-screen view with its pictures and labels, one root
 * object each for data extraction and permissions, and the SplashView component that drives them.
 * The order follows the references, since SplashView takes the extractor, the requester, the view
 * and the content group, which must all exist by then.
 */
#include "scenes/splash/SplashScene.h"

#include "media/common/UiBuilder.h"
#include "scenes/splash/SplashView.h"
#include "scenes/splash/installers/SplashInstaller.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "shell/project/ObbExtractor.h"
#include "shell/project/PermissionRequester.h"
#include "ui/CanvasGroup.h"
#include "ui/UIView.h"

namespace vexo::scene {

void BuildSplashScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();

    auto& viewObject = core::SceneAssembly::View(canvas, "SplashView", "Splash");
    auto& view = *viewObject.GetComponent<ui::UIView>();
    // Background, logo and labels hang under this object, so the one alpha of its canvas group
    // fades them together.
    auto& contentObject = FullScreen(viewObject, "Content");
    auto& content = contentObject.AddComponent<ui::CanvasGroup>();
    Image(FullScreen(contentObject, "Background"), "splash-background");
    // Positions scale with the screen while sizes stay fixed: on a 1000 by 2000 screen the logo is
    // placed at 500, 1200 and still measures 320 by 320.
    Image(Rect(contentObject, "Logo", {screen.x / 2, screen.y * 0.6f}, {320, 320}), "splash-logo");
    Label(Rect(contentObject, "Title", {screen.x / 2, screen.y * 0.3f}, {600, 80}), "app/name");
    Label(Rect(contentObject, "Preparing", {screen.x / 2, screen.y * 0.18f}, {600, 60}), "splash/preparing");

    // Every data set the AR scenes may load, in both editions of the book.
    auto& obbExtractor = scene.CreateRoot("ObbExtractor")
                             .AddComponent<Project::ObbExtractor>(std::vector<std::string>{
                                 "VexoBook", "VexoBook-cn", "VexoCards", "VexoCards-cn"});
    auto& permissionRequester =
        scene.CreateRoot("PermissionRequester").AddComponent<Project::PermissionRequester>();
    permissionRequester.editorCameraPermission = true;
    permissionRequester.editorMicrophonePermission = true;
    permissionRequester.editorGalleyPermission = true;

    scene.CreateRoot("Splash").AddComponent<project::SplashView>(obbExtractor, permissionRequester, view,
                                                                 content);
    context.AddInstaller(SplashInstaller::InstallBindings);
}

}  // namespace vexo::scene
