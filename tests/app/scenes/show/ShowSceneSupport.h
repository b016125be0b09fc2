#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes/SceneTestSupport.h"
#include "ar/common/ArManager.h"
#include "ar/common/ArModelBehaviour.h"
#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "scenes/show/model/ShowModel.h"
#include "scenes/show/presenter/ShowArPresenter.h"
#include "scenes/show/presenter/ShowUiPresenter.h"
#include "support/AppHarness.h"
#include "support/LogCapture.h"
#include "tracking/ArEngine.h"
#include "ui/UIView.h"

// Helpers for tests that drive the AR show scene through the whole app.
namespace show_test {

using scene_test::Find;
using scene_test::Get;
using testing_support::AppHarness;
using vexo::common::ArModelBehaviour;
using vexo::scene::show::model::ShowModel;
using vexo::scene::show::presenter::ShowArPresenter;
using vexo::scene::show::presenter::ShowUiPresenter;
using States = ArModelBehaviour::States;

constexpr const char* kShowView = "Show/Canvas/ShowView";
constexpr const char* kHud = "Show/Canvas/ShowView/HudView";
constexpr const char* kLabel = "Show/Canvas/ShowView/HudView/Label";
constexpr const char* kTip = "Show/Canvas/TipView";
constexpr const char* kConfirm = "Show/Canvas/TipView/Panel/ConfirmButton";
constexpr const char* kCountdown = "Show/Canvas/ArView/TrackedCountdownView";
constexpr const char* kEscape = "Show/ARCamera/EscapeContainer";

// Home, then the show scene through the home wheel's AR button, up to its tip.
inline void OpenShow(AppHarness& app) {
    app.Run("tap Home/Canvas/HomeView/Wheel/Button-Show");
    app.Run("wait 2");
    if (!app.Engine().Scenes().GetSceneByName("Show")) throw std::logic_error("the app did not open Show");
}

// The app in the show scene; with `confirm`, past its tip, the tracker running.
struct ShowRig {
    AppHarness app;
    testing_support::LogCapture log;

    explicit ShowRig(bool confirm = true) {
        scene_test::ReachHome(app);
        OpenShow(app);
        if (confirm) Confirm();
    }

    void Confirm() {
        app.Run(std::string("tap ") + kConfirm);
        app.Run("frames 2");
    }

    tracking::ArEngine& Ar() { return tracking::ArEngine::Of(app.Engine()); }
    bool Tracking() { return Ar().Tracker().IsActive(); }
    std::shared_ptr<di::SignalBus> Bus() { return scene_test::InScene<di::SignalBus>(app, "Show"); }
    std::shared_ptr<ShowModel> Model() { return scene_test::InScene<ShowModel>(app, "Show"); }
    std::shared_ptr<ShowArPresenter> ArPresenter() {
        return scene_test::InScene<ShowArPresenter>(app, "Show");
    }
    std::shared_ptr<ShowUiPresenter> UiPresenter() {
        return scene_test::InScene<ShowUiPresenter>(app, "Show");
    }
    vexo::common::ArManager& Manager() { return Get<vexo::common::ArManager>(app, "Show/ArManager"); }
    ArModelBehaviour& Holder(const std::string& id) {
        auto* holder = Manager().GetArModel(id);
        if (!holder) throw std::logic_error("no model holder for " + id);
        return *holder;
    }
    std::optional<States> StateOf(const std::string& id) { return Holder(id).State(); }
    std::vector<std::string> Tracked() { return Model()->TrackedList().Items(); }
    ui::UIView& View(const std::string& path) { return Get<ui::UIView>(app, path); }
    bool LabelShown() { return Find(app, kLabel).ActiveSelf(); }
    bool FlipShown() { return UiPresenter()->FlipButtonVisible(); }
    double Now() { return app.Engine().GetTime().time(); }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        return app.Engine().StepUntil(done, static_cast<int>(seconds * app.Engine().Fps()) + 1);
    }
    // Holds a target in front of the camera (`where`: the words after the name) and steps until
    // the show scene has it in its tracked list.
    void Place(const std::string& id, const std::string& where = {}) {
        app.Run("ar place " + id + (where.empty() ? "" : " " + where));
        if (!StepUntil([&] { return Model()->TrackedList().Contains(id); }, 1))
            throw std::logic_error(id + " was not tracked");
    }
    void Remove(const std::string& id) {
        app.Run("ar remove " + id);
        app.Run("frames 2");
    }
    // Places a target and waits through its countdown and capture until its model shows.
    void Capture(const std::string& id, const std::string& where = {}) {
        Place(id, where);
        if (!StepUntil([&] { return StateOf(id) == States::Show; }, 5))
            throw std::logic_error(id + " was not captured");
    }
};

}  // namespace show_test
