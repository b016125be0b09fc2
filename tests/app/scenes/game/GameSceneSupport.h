/*
 * Opens the wheel game for a test and gives it short ways to reach the scene's model, signal bus
 * and views. OpenGame comes first, since Model and Bus look inside the loaded "Game" scene.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "app/scenes/SceneTestSupport.h"
#include "di/SignalBus.h"
#include "scenes/game/model/GameModel.h"
#include "ui/UIView.h"

// Helpers for tests that drive the wheel game scene.
namespace game_test {

using scene_test::Find;
using scene_test::Get;
using testing_support::AppHarness;
using vexo::scene::game::model::GameModel;

constexpr const char* kWheel = "Game/Canvas/WheelView";
constexpr const char* kPopups = "Game/Canvas/PopupView";
constexpr const char* kMemory = "Game/Canvas/MiniGameView/MemoryGame";

// Home, then the game scene with the random source seeded.
inline void OpenGame(AppHarness& app, std::uint64_t seed = 7) {
    scene_test::ReachHome(app);
    // Seeded before the scene is entered, so that random draws made on the way in repeat from run
    // to run as well.
    app.Run("seed " + std::to_string(seed));
    app.Run("tap Home/Canvas/HomeView/Wheel/Button-Game");
    app.Run("wait 2");
    if (!app.Engine().Scenes().GetSceneByName("Game")) throw std::logic_error("the app did not open Game");
}

inline std::shared_ptr<GameModel> Model(AppHarness& app) {
    return scene_test::InScene<GameModel>(app, "Game");
}

inline std::shared_ptr<di::SignalBus> Bus(AppHarness& app) {
    return scene_test::InScene<di::SignalBus>(app, "Game");
}

inline bool Visible(AppHarness& app, const std::string& path) {
    return Get<ui::UIView>(app, path).IsVisible();
}

// The time limit becomes a frame count: 2 seconds at 60 frames a second allow 121 steps. The extra
// one makes up for the fraction the cast drops and leaves one step even for 0 seconds.
inline bool StepUntil(AppHarness& app, const std::function<bool()>& done, double seconds) {
    return app.Engine().StepUntil(done, static_cast<int>(seconds * app.Engine().Fps()) + 1);
}

}  // namespace game_test
