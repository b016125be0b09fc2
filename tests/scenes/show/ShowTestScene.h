/*
 * Registers a scene builder with the test engine, loads the scene, and gives tests access to it by
 * path, by component type and by tap. The views are registered with the scene context first, and
 * InstallTestBindings then supplies the signals and the presenters that use those views. After
 * construction the tests speak to the presenters through the bus or through taps, and time passes
 * only when frames are stepped. The lookups by path throw std::logic_error when nothing is found,
 * so a wrong path ends a test at once.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "di/Container.h"
#include "di/SignalBus.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "scenes/show/assembly/CakeAssembly.h"
#include "scenes/show/assembly/MatchGameAssembly.h"
#include "scenes/show/installers/ShowInstaller.h"
#include "scenes/show/presenter/CakeEditorPresenter.h"
#include "scenes/show/presenter/CakeEffectPresenter.h"
#include "scenes/show/presenter/MatchGamePresenter.h"
#include "scenes/show/signal/ShowSignals.h"
#include "scenes/show/view/CakeEditorView.h"
#include "scenes/show/view/CakeEffectView.h"
#include "scenes/show/view/MatchGameView.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "support/TestEngine.h"
#include "ui/EventSystem.h"

// A small scene of the show scene's cake and match-game parts: their views as the show scene
// builds them, a camera standing for the AR camera, and an installer that declares the show
// signals and binds the cake and match-game presenters only.
namespace show_test {

namespace show = vexo::scene::show;
namespace signal = vexo::scene::show::signal;
using show::presenter::CakeEditorPresenter;
using show::presenter::CakeEffectPresenter;
using show::presenter::MatchGamePresenter;
using show::view::CakeEditorView;
using show::view::CakeEffectView;
using show::view::MatchGameView;

// Registration, loading and Find all use this name and have to agree on it.
constexpr const char* kSceneName = "ShowTest";
// The paths below start with the name of a root object, followed by the way down through its
// children, as Find expects.
constexpr const char* kEditor = "Canvas/CakeEditorView";
constexpr const char* kEffect = "Canvas/CakeEffectView";
constexpr const char* kMatch = "Canvas/MatchGameView";

using EditorBuilder =
    std::function<CakeEditorView&(engine::SceneObject& canvas, glm::vec2 screen, ui::UIView& effectView)>;

// The bus has to be bound already, since it is resolved on the spot. The presenters are only
// described here: their factories resolve the bus and the matching view when they run, so the
// views must be known to the container by then.
inline void InstallTestBindings(di::Container& container) {
    ShowInstaller::DeclareSignals(*container.Resolve<di::SignalBus>());
    container
        .BindSingle<CakeEditorPresenter>([](di::Container& c) {
            return std::make_shared<CakeEditorPresenter>(c.Resolve<di::SignalBus>(),
                                                         c.Resolve<CakeEditorView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<CakeEffectPresenter>([](di::Container& c) {
            return std::make_shared<CakeEffectPresenter>(c.Resolve<di::SignalBus>(),
                                                         c.Resolve<CakeEffectView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<MatchGamePresenter>([](di::Container& c) {
            return std::make_shared<MatchGamePresenter>(c.Resolve<di::SignalBus>(),
                                                        c.Resolve<MatchGameView>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
}

class ShowTestScene {
public:
    // A test can pass its own builder for the cake editor, while the effect and match-game views
    // stay as the show scene builds them.
    explicit ShowTestScene(EditorBuilder editor = show::BuildCakeEditor) {
        auto& e = t.Engine();
        // The builder is captured by value, so the registered function does not depend on the
        // constructor's parameter staying alive.
        e.Scenes().Register(kSceneName, [editor](engine::Scene& scene) {
            auto& context = vexo::core::SceneAssembly::Context(scene);
            auto& canvas = vexo::core::SceneAssembly::MainCanvas(scene);
            const glm::vec2 screen{static_cast<float>(engine::Engine::Current().GetScreen().Width()),
                                   static_cast<float>(engine::Engine::Current().GetScreen().Height())};
            auto& arCamera = scene.CreateRoot("ARCamera").AddComponent<engine::Camera>();
            arCamera.SetClearFlags(engine::CameraClearFlags::SolidColor);
            arCamera.SetBackgroundColor({0.5f, 0.5f, 0.5f, 1});
            // Built before the editor, because the editor's builder takes the effect's UIView as
            // an argument.
            auto& effect = show::BuildCakeEffect(canvas, screen, arCamera);
            // Dereferenced unchecked, so the object of the effect view has to carry a UIView.
            auto& effectView = *effect.GameObject().GetComponent<ui::UIView>();
            auto& cakeEditor = editor(canvas, screen, effectView);
            auto& match = show::BuildMatchGame(canvas, screen);
            // The presenter factories ask the container for these three views, so each has to be
            // registered here.
            context.RegisterView(cakeEditor);
            context.RegisterView(effect);
            context.RegisterView(match);
            context.AddInstaller(InstallTestBindings);
        });
        e.Scenes().LoadScene(kSceneName);
        // Lets the loading and the building of the container finish; the check after it turns a
        // scene that is not ready into a clear error.
        t.Step(3);
        if (!Context().IsBuilt()) throw std::logic_error("the test scene's container was not built");
        bus = Context().Container().Resolve<di::SignalBus>();
    }

    engine::Engine& E() { return t.Engine(); }
    // Looked up anew at each call, by the fixed name of a root object.
    vexo::core::SceneContext& Context() {
        return *Find("SceneContext").GetComponent<vexo::core::SceneContext>();
    }
    template <typename T>
    std::shared_ptr<T> Resolve() {
        return Context().Container().Resolve<T>();
    }

    // "Canvas/MatchGameView/AgainButton" is split into the root "Canvas" and the child path
    // "MatchGameView/AgainButton". Without a slash the whole path names a root, which is itself
    // the result. A missing root and a missing child raise the same error.
    engine::SceneObject& Find(const std::string& path) {
        auto* scene = E().Scenes().GetSceneByName(kSceneName);
        if (!scene) throw std::logic_error("the test scene is not loaded");
        const auto slash = path.find('/');
        auto* root = scene->FindRoot(path.substr(0, slash));
        auto* object = root && slash != std::string::npos ? root->Find(path.substr(slash + 1)) : root;
        if (!object) throw std::logic_error(path + " is missing");
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) {
        // Looks only at the object itself, so the path must name the exact object that carries the
        // component.
        auto* component = Find(path).GetComponent<T>();
        if (!component) throw std::logic_error(path + " carries no such component");
        return *component;
    }

    // As the console's tap: a press applied at the start of the next frame, then the release in
    // the frame after. Returns whether the press was taken.
    bool Tap(const std::string& path) {
        auto& object = Find(path);
        bool pressed = false;
        // The closure refers to the local variable pressed, which is sound because the step right
        // after runs it before Tap returns.
        E().Post(engine::Phase::Input, [&] { pressed = ui::EventSystem::Instance().Press(object); });
        t.Step();
        E().Post(engine::Phase::Input, [&] { ui::EventSystem::Instance().Release(object); });
        t.Step();
        return pressed;
    }

    // Runs whole frames, so timers and animations advance as they would in play; nothing is
    // skipped.
    void Seconds(double s) { t.StepSeconds(s); }
    double Now() { return E().GetTime().time(); }

    // Declared before the bus, so the bus pointer is released first and the engine goes last.
    testing_support::TestEngine t;
    std::shared_ptr<di::SignalBus> bus;
};

}  // namespace show_test
