/*
 * Registers a scene with two small presenters and follows it from load to unload. The scene's
 * installer binds both presenters, its container hands the first one a registered view, and each
 * presenter writes what happens to it into a journal owned by the test. The journal then shows
 * initialisation in binding order and disposal in reverse. A signal fired on the scene's bus
 * during initialisation is also expected on the project's bus.
 */
#include <gtest/gtest.h>

#include "di/Container.h"
#include "di/SignalBus.h"
#include "engine/SceneObject.h"
#include "shell/core/PresenterBase.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "shell/project/signal/ProjectSignals.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

class SomeView : public engine::Component {
public:
    explicit SomeView(engine::SceneObject& o) : Component(o) {}
};

class FirstPresenter : public vexo::core::PresenterBase {
public:
    FirstPresenter(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<SomeView> view, Journal& j)
        : PresenterBase(std::move(bus)), _view(std::move(view)), _j(j) {}
    void Initialize() override {
        _j.lines.push_back(std::string("first init, view ") + (_view ? "given" : "missing"));
        // This class has no Dispose of its own, so the line is written when the base class
        // disposes what was added to Disposables.
        Disposables.Add(rx::Disposable::Create([this] { _j.lines.push_back("first disposed"); }));
        // A project signal fired on the scene's bus reaches the project bus.
        Signal->Fire(vexo::project::signal::UpdateLockedTimeSignal{"00:00:01"});
    }

private:
    std::shared_ptr<SomeView> _view;
    Journal& _j;
};

class SecondPresenter : public vexo::core::PresenterBase {
public:
    SecondPresenter(std::shared_ptr<di::SignalBus> bus, Journal& j) : PresenterBase(std::move(bus)), _j(j) {}
    void Initialize() override { _j.lines.push_back("second init"); }
    void Dispose() override {
        _j.lines.push_back("second disposed");
        // The override writes its line first and then hands over to the base class, which still
        // has its own disposal to do.
        PresenterBase::Dispose();
    }

private:
    Journal& _j;
};

}  // namespace

TEST(SceneContext, PresentersGetTheScenesViewsInitialiseInOrderAndDisposeInReverseWithTheScene) {
    // Declared before the harness so that it is destroyed after it: the presenters and the scene
    // builder keep references to it.
    Journal j;
    AppHarness app;
    std::vector<std::string> projectHeard;
    auto projectBus = vexo::core::ProjectContext::Current().container->Resolve<di::SignalBus>();
    // Subscribed before the scene is loaded, because the signal is fired while the first presenter
    // initialises and would otherwise be missed.
    auto sub = projectBus->GetStream<vexo::project::signal::UpdateLockedTimeSignal>().Subscribe(
        [&](const auto& s) { projectHeard.push_back(s.TimeString); });
    app.Engine().Scenes().Register("Probe", [&j](engine::Scene& scene) {
        auto& context = vexo::core::SceneAssembly::Context(scene);
        auto& view = scene.CreateRoot("View").AddComponent<SomeView>();
        // Registering the view is what lets the factory below resolve it from the scene's
        // container; the journal would otherwise not say "given".
        context.RegisterView(view);
        context.AddInstaller([&j](di::Container& c) {
            // The two bindings stand in the order in which the presenters are expected to
            // initialise, so swapping them changes the journal.
            c.BindSingle<FirstPresenter>([&j](di::Container& c) {
                return std::make_shared<FirstPresenter>(c.Resolve<di::SignalBus>(), c.Resolve<SomeView>(), j);
            });
            c.BindSingle<SecondPresenter>([&j](di::Container& c) {
                return std::make_shared<SecondPresenter>(c.Resolve<di::SignalBus>(), j);
            });
        });
    });
    app.Run("scene Probe");
    app.Run("wait 3");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"first init, view given", "second init"}));
    EXPECT_EQ(projectHeard, (std::vector<std::string>{"00:00:01"}));
    // Loading another scene takes Probe down, and that is what disposes its presenters.
    app.Run("scene Locked");
    app.Run("wait 3");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"first init, view given", "second init", "second disposed",
                                                 "first disposed"}));
    // The callback writes into projectHeard, which is destroyed before the harness, so the
    // subscription ends while the vector still exists.
    sub.Dispose();
}
