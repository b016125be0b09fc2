/*
 * Assembles the home scene's object tree and connects it to dependency injection. BuildHomeScene
 * makes the view object first, hangs the wheel, the pointer and the panels under it, and then
 * gives the finished views to HomeSceneView. The views that presenters ask for are registered with
 * the scene context, and the installers that bind those presenters are added last. The pointer
 * stands apart from this and reacts to a game event through its own listener.
 */
#include "scenes/home/HomeScene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "media/common/UiBuilder.h"
#include "scenes/home/HomePanels.h"
#include "scenes/home/component/CircleHitArea.h"
#include "scenes/home/component/PointerBehaviour.h"
#include "scenes/home/component/SpinBehaviour.h"
#include "scenes/home/installers/HomeInstaller.h"
#include "scenes/home/installers/HomeSettingsInstaller.h"
#include "scenes/home/view/CircleView.h"
#include "scenes/home/view/GuideView.h"
#include "scenes/home/view/HomeSceneView.h"
#include "scenes/home/view/RobotView.h"
#include "scenes/home/view/WheelView.h"
#include "scenes/home/view/panel/lockPanel/LockPanel.h"
#include "scenes/home/view/panel/userPanel/UserPanel.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "ui/GameEvents.h"

namespace vexo::scene {
namespace {

struct MenuButton {
    const char* objectName;  // names the scene after its first '-'
    const char* term;
};

// Clockwise from the top of the wheel.
constexpr std::array<MenuButton, 5> kMenuButtons{{
    {"Button-Show", "home/wheel/show"},
    {"Button-Read", "home/wheel/read"},
    {"Button-Record", "home/wheel/record"},
    {"Button-Game", "home/wheel/game"},
    {"Button-Cloud", "home/wheel/cloud"},
}};

// The wheel's tuning.
constexpr float kDeltaLimitDegrees = 20;
constexpr float kDeltaReducePerSecond = 2;
constexpr int kLapsBeforeStopping = 3;

home::view::WheelView& BuildWheel(engine::SceneObject& parent, glm::vec2 screen) {
    using namespace common::UiBuilder;
    // On a 1920x1080 screen both limits give 864 pixels; on 1024x768 the width decides, with 460.8
    // against 614.4.
    const float diameter = std::min(screen.y * 0.8f, screen.x * 0.45f);
    auto& wheel = Rect(parent, "Wheel", {screen.x * 0.5f, screen.y * 0.45f}, {diameter, diameter});
    // The round wheel catches the pointer itself, whichever way it is turned.
    Image(wheel, "home-wheel").SetRaycastTarget(false);
    wheel.AddComponent<home::component::CircleHitArea>();
    // Button centres sit at 0.31 of the diameter, inside the rim at 0.5: 268 of 432 pixels for a
    // wheel of 864.
    const float radius = diameter * 0.31f;
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        // Subtracting from 90 degrees runs clockwise from the top: with five buttons the step is
        // 72, giving 90, 18, -54 and so on. The buttons are children of the wheel, so they turn
        // with it.
        const float angle = glm::radians(90.0f - 360.0f * static_cast<float>(i) / kMenuButtons.size());
        Button(wheel, kMenuButtons[i].objectName, kMenuButtons[i].term,
               {radius * std::cos(angle), radius * std::sin(angle)}, {150, 64});
    }
    // Made after its buttons, which it collects when it is made.
    auto& wheelView = wheel.AddComponent<home::view::WheelView>();
    auto& spin = wheel.AddComponent<home::component::SpinBehaviour>();
    // The defaults of these fields are zero, and a zero delta limit would clip each drag step to
    // nothing. SpinBehaviour::Start copies the lap count, so the values must be set before it
    // runs.
    spin.glPlFltDeltaLimit = kDeltaLimitDegrees;
    spin.glPlFltDeltaReduce = kDeltaReducePerSecond;
    spin.glPlIntLapsBeforeStopping = kLapsBeforeStopping;
    return wheelView;
}

void BuildPointer(engine::SceneObject& parent, glm::vec2 screen) {
    using namespace common::UiBuilder;
    auto& object = Rect(parent, "Pointer", {screen.x * 0.12f, screen.y * 0.8f}, {120, 24});
    Image(object, "home-pointer").SetRaycastTarget(false);
    auto& pointer = object.AddComponent<home::component::PointerBehaviour>();
    // Without a stored login the pointer shows the way to the login.
    ui::GameEvents::AddListener(pointer, [&pointer](const ui::GameEventMessage& message) {
        // Other events are ignored. The lambda holds the component by reference, so it must not
        // run after the pointer is gone.
        if (message.eventName == home::HomeSceneView::NotLoginEvent) pointer.SetPointerToLogin();
    });
}

}  // namespace

void BuildHomeScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();
    auto& viewObject = core::SceneAssembly::View(canvas, "HomeView", "Home");
    Image(FullScreen(viewObject, "Background"), "home-background");
    auto& wheelView = BuildWheel(viewObject, screen);
    BuildPointer(viewObject, screen);
    auto& circleView = home::HomePanels::BuildLanguageDial(viewObject, screen);
    auto& guideView = home::HomePanels::BuildGuide(viewObject, screen);
    auto& robotView = home::HomePanels::BuildRobotArea(viewObject, screen);
    // Needs the four views above, so it is added after them. The language dial and the guide are
    // reached through this view and are not registered themselves.
    auto& view = viewObject.AddComponent<home::HomeSceneView>(wheelView, circleView, guideView, robotView);
    context.RegisterView(view);
    context.RegisterView(wheelView);
    context.RegisterView(robotView);
    // BuildRobotArea must have set both panel pointers, as they are dereferenced here.
    context.RegisterView(*robotView.userPanel);
    context.RegisterView(*robotView.lockPanel);
    // The factories bound by this installer resolve the five views registered above by type; a
    // presenter for another view needs that view registered here too.
    context.AddInstaller(HomeInstaller::InstallBindings);
    context.AddInstaller(HomeSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene
