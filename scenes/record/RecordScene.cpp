#include "scenes/record/RecordScene.h"

#include "engine/AudioSource.h"
#include "l10n/LocalizationParamsManager.h"
#include "media/common/UiBuilder.h"
#include "scenes/record/installers/RecordInstaller.h"
#include "scenes/record/installers/RecordSettingsInstaller.h"
#include "scenes/record/view/ControllerView.h"
#include "scenes/record/view/RecordSceneView.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "ui/CanvasGroup.h"
#include "ui/Toggle.h"
#include "ui/UIView.h"

namespace vexo::scene::record {
namespace {

ui::UIView& HiddenView(engine::SceneObject& parent, const std::string& objectName,
                       const std::string& viewName) {
    auto& object = core::SceneAssembly::View(parent, objectName, viewName);
    auto& uiView = *object.GetComponent<ui::UIView>();
    uiView.SetStartHidden(true);
    return uiView;
}

// A toggle whose "Background" child is its off look and its "Checkmark" child its on look.
ui::Toggle& LookToggle(engine::SceneObject& parent, const std::string& name, const std::string& term,
                       glm::vec2 center, glm::vec2 size, const std::string& look) {
    using namespace common::UiBuilder;
    auto& object = Rect(parent, name, center, size);
    auto& toggle = object.AddComponent<ui::Toggle>();
    Image(Rect(object, view::ControllerView::BackgroundName, {0, 0}, size), look + "-off");
    auto& checkmark = Rect(object, view::ControllerView::CheckmarkName, {0, 0}, size);
    Image(checkmark, look + "-on");
    checkmark.SetActive(false);
    Label(Rect(object, "Label", {0, -size.y * 0.7f}, {size.x * 1.6f, 36}), term)
        .SetColor({0.1f, 0.1f, 0.1f, 1});
    return toggle;
}

view::ControllerView& BuildController(engine::SceneObject& canvas, glm::vec2 screen) {
    using namespace common::UiBuilder;
    auto& uiView = HiddenView(canvas, "ControllerView", "RecordController");
    auto& object = uiView.GameObject();
    // The recordings play back through the view's own source.
    object.AddComponent<engine::AudioSource>();
    auto& record = LookToggle(object, "RecordToggle", "record/toggle/record", {screen.x / 2 - 110, 190},
                              {110, 110}, "record");
    auto& play =
        LookToggle(object, "PlayToggle", "record/toggle/play", {screen.x / 2 + 110, 190}, {110, 110}, "play");
    auto& labelObject = Rect(object, "PageLabel", {screen.x / 2, screen.y - 70}, {360, 48});
    auto& label = Label(labelObject, "record/label/page");
    labelObject.AddComponent<l10n::LocalizationParamsManager>();
    auto& display = Rect(object, "TimeDisplay", {screen.x / 2 + 300, 190}, {120, 80});
    Image(display, "time-background").SetRaycastTarget(false);
    auto& timeDisplay = display.AddComponent<ui::CanvasGroup>();
    timeDisplay.SetAlpha(0);
    Label(Rect(display, "Time", {0, 0}, {120, 80}), "", "30");
    return object.AddComponent<view::ControllerView>(uiView, record, play, label, timeDisplay);
}

}  // namespace

void BuildRecordScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();

    auto& startObject = core::SceneAssembly::View(canvas, "StartView", "RecordStart");
    Image(FullScreen(startObject, "Background"), "record-background").SetRaycastTarget(false);
    Label(Rect(startObject, "Title", {screen.x / 2, screen.y * 0.7f}, {600, 80}), "record/title");
    auto& start = Button(startObject, "StartButton", "record/button/start", {screen.x / 2, screen.y * 0.4f});

    auto& controllerView = BuildController(canvas, screen);

    // Outside the views: it stays once the start screen has gone.
    auto& home = Button(canvas, "HomeButton", "record/button/home", {90, screen.y - 60}, {140, 72});
    auto& sceneView =
        canvas.AddComponent<RecordSceneView>(*startObject.GetComponent<ui::UIView>(), start, home);

    context.RegisterView(sceneView);
    context.RegisterView(controllerView);
    context.AddInstaller(RecordInstaller::InstallBindings);
    context.AddInstaller(RecordSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene::record
