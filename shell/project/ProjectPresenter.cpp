/*
 * Wires the run-long application events to handlers and moves the app from scene to scene.
 * Initialize sets up the debug console, then subscribes to focus, pause, quit, the Escape key and
 * ChangeSceneSignal, and Disposables keeps the subscriptions. A scene change stores its target in
 * NextSceneName, shows the transition popup and loads the scene "Loading" from the popup's
 * callback. The two popup references also act as guards, so repeated requests open no second
 * popup.
 */
#include "shell/project/ProjectPresenter.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "media/helper/PopupHelper.h"
#include "rx-engine/Timers.h"
#include "shell/project/model/ProjectModel.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"
#include "tasks/Waits.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"

namespace vexo::project {
namespace {

// A type of its own, so that Static<NextScene>() names this value and not some other optional
// string.
struct NextScene {
    std::optional<std::string> name;
};

// fmt prints a bool as "true" or "false"; this gives the capitalised form.
const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// Ten presses, each within 0.25 s of the one before, make a burst. Presses at 0, 0.2, 0.4 and so
// on to 1.8 s count as ten, and the burst ends at about 2.05 s.
constexpr double BurstGapSeconds = 0.25;
constexpr int BurstPressesToToggle = 10;

}  // namespace

using helper::PopupHelper;

ProjectPresenter::ProjectPresenter(std::shared_ptr<di::SignalBus> signal,
                                   std::shared_ptr<model::ProjectModel> projectModel,
                                   std::shared_ptr<model::UserModel> userModel)
    : PresenterBase(std::move(signal)),
      _projectModel(std::move(projectModel)),
      _userModel(std::move(userModel)) {}

std::optional<std::string>& ProjectPresenter::NextSceneName() {
    return engine::Engine::Current().Static<NextScene>().name;
}

void ProjectPresenter::Initialize() {
    SetUpDebugConsole();
    auto& app = engine::Engine::Current().App();
    // The lambda captures the bus and not the presenter, so a handler still waiting in its delay
    // does not depend on the presenter's life.
    Disposables.Add(app.OnFocusChanged().Subscribe(
        [signal = Signal](bool hasFocus) { FocusHandler(hasFocus, signal).Forget(); }));
    Disposables.Add(app.OnPauseChanged().Subscribe([](bool paused) {
        base::Log::Info(fmt::format("ApplicationPauseHandler, isPause: {0}", BoolText(paused)));
    }));
    Disposables.Add(
        app.OnQuitting().Take(1).Subscribe([](rx::Unit) { base::Log::Info("ApplicationQuitHandler"); }));
    Disposables.Add(rx::EveryUpdate()
                        .Where([](long) {
                            return engine::Engine::Current().GetInput().GetKeyDown(engine::KeyCode::Escape);
                        })
                        .Subscribe([this](long) { OnBackKey(); }));
    Disposables.Add(Signal->GetStream<signal::ChangeSceneSignal>().Subscribe(
        [this](const signal::ChangeSceneSignal& s) { OnChangeScene(s); }));
}

void ProjectPresenter::Quit() {
    engine::Engine::Current().App().Quit();
}

// Static, with the bus taken by value: the coroutine frame holds its own reference across the
// wait.
tasks::Task<void> ProjectPresenter::FocusHandler(bool hasFocus, std::shared_ptr<di::SignalBus> signal) {
    base::Log::Info(fmt::format("ApplicationFocusHandler, hasFocus: {0}", BoolText(hasFocus)));
    signal->TryFire(signal::AppFocusSignal{hasFocus});
    if (!hasFocus) co_return;
    auto& events = ui::EventSystem::Instance();
    if (!events.SelectedObject()) co_return;
    auto wait = tasks::Delay(0.1);
    co_await wait;
    // The event system is fetched again because the instance seen before the delay may have been
    // replaced meanwhile.
    ui::EventSystem::Instance().SetSelectedObject(nullptr);
}

// The name is stored before the popup check. If "Locked" is requested while the popup for "Home"
// is showing, no second popup opens, but the target becomes "Locked".
void ProjectPresenter::OnChangeScene(const signal::ChangeSceneSignal& signal) {
    NextSceneName() = signal.SceneName;
    if (_transitionPopup) return;
    _transitionPopup = PopupHelper::ShowTransitionPopup(
        nullptr,
        [this] {
            if (auto* popup = _transitionPopup.Get()) popup->Hide(false);
            engine::Engine::Current().Scenes().LoadSceneAsync("Loading", engine::LoadSceneMode::Single);
        },
        nullptr, nullptr);
}

void ProjectPresenter::OnBackKey() {
    // Escape does nothing while a quit popup is up or a transition is under way, so quitting
    // cannot be offered in the middle of a scene change.
    if (_quitPopup || _transitionPopup) return;
    _quitPopup = PopupHelper::ShowQuitPopup([this] { Quit(); }, nullptr);
}

void ProjectPresenter::SetUpDebugConsole() {
    if (!_projectModel->UseInGameDebugConsole()) return;
    const auto& prefab = _projectModel->GetInGameDebugConsolePrefab();
    if (!prefab.IsValid()) {
        base::Log::Warning("ProjectPresenter: the in-game debug console template is missing");
        return;
    }
    auto& eng = engine::Engine::Current();
    auto& console = prefab.Instantiate();
    eng.DontDestroyOnLoad(console);
    auto* canvas = console.GetComponentInChildren<ui::Canvas>(true);
    if (!canvas) return;
    _consoleCanvas = canvas;
    // The console starts visible in a debug build only; elsewhere it is present but disabled until
    // the hot corner toggles it.
    canvas->SetEnabled(eng.App().IsDebugBuild());
    const engine::Rect safe = eng.GetScreen().SafeArea();
    // A tenth of the safe area in each direction, from its origin: a safe area at (0, 100) of 1000
    // by 2000 gives a corner at (0, 100) of 100 by 200. It is computed once, so a later change of
    // the safe area does not move it.
    _hotCorner = {safe.x, safe.y, safe.width * 0.1f, safe.height * 0.1f};
    Disposables.Add(rx::EveryUpdate()
                        .Where([this](long) {
                            const auto& input = engine::Engine::Current().GetInput();
                            return input.GetMouseButtonDown(0) && _hotCorner.Contains(input.MousePosition());
                        })
                        .Subscribe([this](long) { OnHotCornerPress(); }));
    // The burst timer's callback uses this presenter, so the pending timer has to end together
    // with the other subscriptions.
    Disposables.Add(rx::Disposable::Create([this] { _burstTimer.Dispose(); }));
}

void ProjectPresenter::OnHotCornerPress() {
    ++_burstPresses;
    // A burst ends when a quarter of a second passes without a further press.
    _burstTimer.Set(rx::Timer(BurstGapSeconds).Subscribe([this](long) { OnBurstEnded(); }));
}

void ProjectPresenter::OnBurstEnded() {
    const int presses = _burstPresses;
    // Reset before the threshold test, so that a burst that is too short adds nothing to the next
    // one. The toggle happens once per burst: 10 and 25 presses both flip the canvas a single
    // time.
    _burstPresses = 0;
    if (presses < BurstPressesToToggle) return;
    if (auto* canvas = _consoleCanvas.Get()) canvas->SetEnabled(!canvas->Enabled());
}

}  // namespace vexo::project
