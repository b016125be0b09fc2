#include "scenes/show/ShowScene.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "ar/common/ArManager.h"
#include "ar/template/ModelTemplates.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "l10n/Localize.h"
#include "media/common/Countdown.h"
#include "media/common/UiBuilder.h"
#include "scenes/show/assembly/CakeAssembly.h"
#include "scenes/show/assembly/CardAssembly.h"
#include "scenes/show/assembly/MatchGameAssembly.h"
#include "scenes/show/assembly/PictureAssembly.h"
#include "scenes/show/installers/ShowInstaller.h"
#include "scenes/show/installers/ShowSettingsInstaller.h"
#include "scenes/show/view/CakeEditorView.h"
#include "scenes/show/view/CakeEffectView.h"
#include "scenes/show/view/CardPreviewView.h"
#include "scenes/show/view/GreetingCardView.h"
#include "scenes/show/view/MatchGameView.h"
#include "scenes/show/view/PicturePreviewView.h"
#include "scenes/show/view/ShowArView.h"
#include "scenes/show/view/ShowSceneView.h"
#include "scenes/show/view/ShowUiView.h"
#include "scenes/show/view/TakePictureView.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "tracking/ArCamera.h"
#include "ui/Image.h"
#include "ui/PhysicsRaycaster.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show {
namespace {

using namespace common::UiBuilder;
using core::SceneAssembly::FullScreenView;
using core::SceneAssembly::ViewStart;

// Every view of the scene is of the show's category.
constexpr const char* kCategory = "Show";

// The book's data sets, in loading order.
const std::vector<std::string> kDataSets{"VexoBook", "VexoCards"};

// Switches the scene's AR camera on as the scene's first frame starts, after the scene's
// presenters have subscribed: the AR manager's initialised report, which follows the camera
// coming up, has no memory.
class ArCameraSwitch : public engine::Component {
public:
    ArCameraSwitch(engine::SceneObject& owner, tracking::ArCamera& camera)
        : Component(owner), _camera(camera) {}
    void Start() override {
        if (auto* camera = _camera.Get()) camera->SetEnabled(true);
    }

private:
    engine::Ref<tracking::ArCamera> _camera;
};

// How the escape container shows a model taken off its target. The model templates lay every
// model on its print with its front out of the print, so a print held face-on shows the model
// facing the camera; the container turns that frame back by a little less than a right angle, so
// that the model faces the camera seen from a little above, and enlarges it so that a page, card,
// cake or box fills about half the screen's height where the AR manager places the container.
constexpr glm::vec3 kEscapeTurn{-70, 0, 0};
constexpr float kEscapeScale = 5.2f;

// The AR camera, whose video is the background of the whole scene, with the escape container
// in front of it; off until the scene starts.
struct ArCameraParts {
    engine::Camera& camera;
    engine::SceneObject& escapeContainer;
};

ArCameraParts BuildArCamera(engine::Scene& scene) {
    auto& cameraObject = scene.CreateRoot("ARCamera");
    // The camera the models turn to face.
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    // Added inactive, so that the camera does not come up while the scene is being made.
    cameraObject.SetActive(false);
    auto& camera = cameraObject.AddComponent<tracking::ArCamera>();
    camera.SetEnabled(false);
    cameraObject.SetActive(true);
    cameraObject.AddComponent<ArCameraSwitch>(camera);
    // Made by the AR camera as it woke.
    auto* video = cameraObject.GetComponent<engine::Camera>();
    if (!video) throw std::logic_error("the AR camera made no camera");
    auto& escapeContainer = cameraObject.CreateChild("EscapeContainer");
    escapeContainer.GetTransform().SetLocalEulerAngles(kEscapeTurn);
    escapeContainer.GetTransform().SetLocalScale(glm::vec3(kEscapeScale));
    // Lets a tap that no UI element takes reach the models through the camera: their click
    // components hear it.
    cameraObject.AddComponent<ui::PhysicsRaycaster>();
    return {*video, escapeContainer};
}

common::ArManager& BuildArManager(engine::Scene& scene, engine::SceneObject& escapeContainer) {
    return scene.CreateRoot("ArManager")
        .AddComponent<common::ArManager>(&escapeContainer, ar::templates::ModelTemplates::Current().Holder(),
                                         kDataSets);
}

// The tracking tip, shown each time the scene opens until it is confirmed.
struct Tip {
    ui::UIView& view;
    ui::UIButton& confirm;
};

Tip BuildTip(engine::SceneObject& canvas, glm::vec2 screen) {
    auto& uiView = FullScreenView(canvas, "TipView", kCategory, "ShowTip", ViewStart::Hidden);
    auto& object = uiView.GameObject();
    Image(FullScreen(object, "Shade"), "show-tip-shade");
    auto& panel = Rect(object, "Panel", {screen.x / 2, screen.y / 2}, {720, 420});
    Image(panel, "show-tip-panel").SetRaycastTarget(false);
    Label(Rect(panel, "Message", {0, 80}, {640, 160}), "show/tip/message");
    auto& confirm = Button(panel, "ConfirmButton", "show/tip/confirm", {0, -120});
    return {uiView, confirm};
}

view::ShowUiView& BuildHud(engine::SceneObject& parent, glm::vec2 screen) {
    auto& uiView = FullScreenView(parent, "HudView", kCategory, "ShowHud", ViewStart::Shown);
    auto& object = uiView.GameObject();
    auto& home = Button(object, "HomeButton", "show/button/home", {90, screen.y - 60}, {140, 72});
    auto& camera =
        Button(object, "CameraButton", "show/button/camera", {screen.x - 90, screen.y / 2}, {140, 120});
    auto& flip =
        Button(object, "FlipButton", "show/button/flip", {screen.x - 90, screen.y / 2 - 160}, {140, 120});
    auto& labelObject = Rect(object, "Label", {screen.x / 2, screen.y - 70}, {480, 110});
    auto& label = Image(labelObject);
    label.SetRaycastTarget(false);
    labelObject.AddComponent<l10n::Localize>();
    labelObject.SetActive(false);
    return object.AddComponent<view::ShowUiView>(uiView, home, flip, camera, label);
}

// The capture countdown: the 3-2-1, which hides its view when it is over.
view::ShowArView& BuildArView(engine::SceneObject& canvas, glm::vec2 screen) {
    auto& object = FullScreen(canvas, "ArView");
    auto& countdown =
        FullScreenView(object, "TrackedCountdownView", kCategory, "ShowCountdown", ViewStart::Hidden);
    auto& countdownObject = countdown.GameObject();
    auto& digits = Rect(countdownObject, "Digits", {screen.x / 2, screen.y / 2}, {240, 240});
    auto& three = Image(Rect(digits, "Num3", {0, 0}, {240, 240}), "countdown-3");
    auto& two = Image(Rect(digits, "Num2", {0, 0}, {240, 240}), "countdown-2");
    auto& one = Image(Rect(digits, "Num1", {0, 0}, {240, 240}), "countdown-1");
    for (ui::Image* digit : {&three, &two, &one}) digit->SetRaycastTarget(false);
    digits.AddComponent<record::component::Countdown>(three, two, one);
    return object.AddComponent<view::ShowArView>(countdown);
}

}  // namespace

void BuildShowScene(engine::Scene& scene) {
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();

    const ArCameraParts arCamera = BuildArCamera(scene);
    auto& arManager = BuildArManager(scene, arCamera.escapeContainer);

    // The scene's main view, shown once the tip is confirmed; the HUD lies in it.
    auto& sceneUiView = FullScreenView(canvas, "ShowView", kCategory, "Show", ViewStart::Hidden);
    auto& sceneObject = sceneUiView.GameObject();
    auto& showUiView = BuildHud(sceneObject, screen);
    auto& showArView = BuildArView(canvas, screen);
    // The overlays, above the HUD and below the tip.
    auto& cakeEffectView = BuildCakeEffect(canvas, screen, arCamera.camera);
    auto& cakeEditorView =
        BuildCakeEditor(canvas, screen, *cakeEffectView.GameObject().GetComponent<ui::UIView>());
    auto& takePictureView = BuildTakePicture(canvas, screen);
    auto& matchGameView = BuildMatchGame(canvas, screen);
    auto& picturePreviewView = BuildPicturePreview(canvas, screen);
    auto& greetingCardView = BuildGreetingCard(canvas, screen);
    auto& cardPreviewView = BuildCardPreview(canvas, screen);
    const Tip tip = BuildTip(canvas, screen);
    auto& showSceneView =
        sceneObject.AddComponent<Scene::Show::ShowSceneView>(sceneUiView, tip.view, tip.confirm);

    context.RegisterView(showSceneView);
    context.RegisterView(showUiView);
    context.RegisterView(showArView);
    context.RegisterView(arManager);
    context.RegisterView(cakeEditorView);
    context.RegisterView(cakeEffectView);
    context.RegisterView(takePictureView);
    context.RegisterView(greetingCardView);
    context.RegisterView(cardPreviewView);
    context.RegisterView(picturePreviewView);
    context.RegisterView(matchGameView);
    context.AddInstaller(ShowInstaller::InstallBindings);
    context.AddInstaller(ShowSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene::show
