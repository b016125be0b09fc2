/*
 * Checks the home scene's menu wheel, its music, the Cloud button and the NotLogin event in a
 * running app without the stub server. Objects are found by their path in the scene and worked by
 * console lines, while scene changes, events and loads are observed through subscriptions made
 * before the step that triggers them. Opening home builds its objects anew, so references and
 * presenters have to be fetched after OpenHome. Code that listens must let go before the local
 * variables it writes to are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Console.h"
#include "app/ObjectPath.h"
#include "di/SignalBus.h"
#include "engine/SceneObject.h"
#include "scenes/home/presenter/WheelPresenter.h"
#include "shell/core/SceneContext.h"
#include "shell/project/ProjectPresenter.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/signal/ProjectSignals.h"
#include "support/AppHarness.h"
#include "support/LogCapture.h"
#include "ui/GameEvents.h"
#include "ui/SoundManager.h"
#include "ui/UIButton.h"

using testing_support::AppHarness;
using testing_support::LogCapture;

namespace {

constexpr const char* kWheel = "Home/Canvas/HomeView/Wheel";
constexpr const char* kMenuButtons[] = {"Button-Show", "Button-Read", "Button-Record", "Button-Game",
                                        "Button-Cloud"};

// Throws with the path and the resolver's reason when nothing is found, so callers get a reference
// they needn't check and a failing test names the object.
engine::SceneObject& Find(AppHarness& app, const std::string& path) {
    std::string why;
    auto* object = app::ResolvePath(app.Engine(), path, why);
    if (!object) throw std::logic_error(path + ": " + why);
    return *object;
}

// The name must be that of a wheel child carrying a UIButton, because the component pointer is
// used unchecked.
ui::UIButton& MenuButton(AppHarness& app, const std::string& name) {
    return *Find(app, std::string(kWheel) + "/" + name).GetComponent<ui::UIButton>();
}

// Writes to the project-wide model, so it is called before home opens. An empty string stands for
// a value that isn't stored.
void StoreLogin(const std::string& account, const std::string& password) {
    auto user = vexo::core::ProjectContext::Current().container->Resolve<vexo::project::model::UserModel>();
    user->SetUserAccount(account);
    user->SetUserPassword(password);
}

// Returns void because ASSERT_NE leaves the function by a plain return, which a helper with a
// result could not use.
void OpenHome(AppHarness& app) {
    app.Run("scene Home");
    app.Run("wait 3");
    ASSERT_NE(app.Engine().Scenes().GetSceneByName("Home"), nullptr);
}

// The presenter comes from the scene's own container and not from the project's, so home must be
// open and each visit has another one to fetch.
std::shared_ptr<vexo::scene::home::presenter::WheelPresenter> HomeWheelPresenter(AppHarness& app) {
    auto* context = Find(app, "Home/SceneContext").GetComponent<vexo::core::SceneContext>();
    return context->Container().Resolve<vexo::scene::home::presenter::WheelPresenter>();
}

bool HomeMusicPlays() {
    return ui::SoundManager::Instance().IsPlaying("Music", "HomeMusic");
}

// The wheel's clockwise turn on screen, in (-180, 180].
float WheelTurn(AppHarness& app) {
    // Turns the x axis by the wheel's rotation and reads its angle. A quarter turn clockwise takes
    // (1, 0) to (0, -1), where atan2 gives -90, so the sign is flipped to make 90. Larger turns
    // wrap round.
    const glm::vec3 x = Find(app, kWheel).GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
    return -glm::degrees(std::atan2(x.y, x.x));
}

TEST(HomeScene, OpensWithTheMenuWheelTheHomeMusicAndTheCloudButtonDisabled) {
    // Disabled even with a login stored: only a login during this visit enables it.
    for (const bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "with a stored login" : "without a login");
        AppHarness app;
        if (loggedIn) StoreLogin("reader", "secret");
        OpenHome(app);
        for (const char* name : kMenuButtons)
            EXPECT_EQ(MenuButton(app, name).Interactable(), std::string(name) != "Button-Cloud") << name;
        // As the console's tree shows it.
        const std::string tree = app.Tree(kWheel);
        const auto line = tree.find("Button-Cloud active");
        ASSERT_NE(line, std::string::npos) << tree;
        // Cuts out the one line of the Cloud button, so another button's state can't match. If it
        // is the last line, find returns npos and substr simply stops at the end of the text.
        EXPECT_NE(tree.substr(line, tree.find('\n', line) - line).find("interactable=False"),
                  std::string::npos)
            << tree;
        EXPECT_TRUE(HomeMusicPlays());
        // A tap on a button that isn't interactable is an error of the console and not a silent
        // miss.
        EXPECT_THROW(app.Run(std::string("tap ") + kWheel + "/Button-Cloud"), app::SessionError);
    }
}

TEST(HomeScene, EachMenuButtonStopsTheMusicThenChangesToItsScene) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"Button-Show", "Show"},
                          {"Button-Read", "Read"},
                          {"Button-Record", "Record"},
                          {"Button-Game", "Game"},
                          {"Button-Cloud", "Cloud"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        AppHarness app;
        OpenHome(app);
        // The Cloud button is disabled on opening, so the presenter enables it here in place of a
        // login.
        if (std::string(c.scene) == "Cloud") HomeWheelPresenter(app)->EnableCloudButton();
        std::vector<std::string> fired;
        // Starts as true, so the check below also fails if the signal is never sent.
        bool musicAtSignal = true;
        auto bus = vexo::core::ProjectContext::Current().container->Resolve<di::SignalBus>();
        // The handler notes the music's state at the moment of the signal. Looking only after the
        // tap could not tell whether the music stopped before the scene change or because of it.
        auto subscription = bus->GetStream<vexo::project::signal::ChangeSceneSignal>().Subscribe(
            [&](const vexo::project::signal::ChangeSceneSignal& s) {
                fired.push_back(s.SceneName);
                musicAtSignal = HomeMusicPlays();
            });
        ASSERT_TRUE(HomeMusicPlays());
        LogCapture log;
        app.Run(std::string("tap ") + kWheel + "/" + c.button);
        // Comparing the whole list also rules out a second signal from the same tap.
        EXPECT_EQ(fired, std::vector<std::string>{c.scene});
        EXPECT_FALSE(musicAtSignal);
        EXPECT_EQ(vexo::project::ProjectPresenter::NextSceneName(), std::optional<std::string>(c.scene));
        subscription.Dispose();

        // Every scene of the wheel is built: it opens, and the loading scene has gone.
        app.Run("wait 3");
        EXPECT_NE(app.Engine().Scenes().GetSceneByName(c.scene), nullptr) << c.scene;
        EXPECT_FALSE(log.Contains("couldn't be loaded")) << c.scene;
        EXPECT_EQ(app.Engine().Scenes().GetSceneByName("Loading"), nullptr);
        EXPECT_EQ(app.Engine().Scenes().GetSceneByName("Home"), nullptr);
        EXPECT_FALSE(HomeMusicPlays());
    }
}

TEST(HomeScene, TheMusicEndsWhenHomeIsLeftAnyOtherWayAndNeverPlaysTwice) {
    AppHarness app;
    OpenHome(app);
    app.Run("scene Locked");
    app.Run("wait 3");
    ASSERT_NE(app.Engine().Scenes().GetSceneByName("Locked"), nullptr);
    EXPECT_FALSE(HomeMusicPlays());
    app.Run("scene Home");
    app.Run("wait 3");
    EXPECT_TRUE(HomeMusicPlays());
    // The count covers the whole sound manager, so a HomeMusic left over from the first visit
    // would make it 2.
    EXPECT_EQ(ui::SoundManager::Instance().PlayingCount(), 1u);
}

TEST(HomeScene, NotLoginIsSentOnceShortlyAfterOpeningWhenNoLoginIsStored) {
    struct Case {
        const char* account;
        const char* password;
        int events;
    };
    // Either half missing counts as no login; the event stays away only when both are stored.
    const Case cases[] = {{"", "", 1}, {"reader", "", 1}, {"", "secret", 1}, {"reader", "secret", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "account '" << c.account << "' password '" << c.password << "'");
        AppHarness app;
        StoreLogin(c.account, c.password);
        auto& engine = app.Engine();
        double openedAt = -1;
        std::vector<double> sentAt;
        // Both listeners are in place before OpenHome, because the scene loads and the event fires
        // while that call runs.
        auto loaded = engine.Scenes().OnSceneLoaded().Subscribe([&](engine::Scene* scene) {
            if (scene->Name() == "Home") openedAt = engine.GetTime().time();
        });
        const auto listener = ui::GameEvents::AddListener([&](const ui::GameEventMessage& m) {
            if (m.eventName == "NotLogin") sentAt.push_back(engine.GetTime().time());
        });
        OpenHome(app);
        // Waits well beyond the 0.2 s so that a repeated event would be counted.
        app.Run("wait 5");
        // Must stop the test on a mismatch, as sentAt[0] is read next.
        ASSERT_EQ(static_cast<int>(sentAt.size()), c.events);
        if (c.events == 1) {
            // The presenters start on the scene's first frame; the event follows 0.2 s later.
            EXPECT_GE(sentAt[0] - openedAt, 0.2 - 1e-9);
            // The event is sent from a frame, so it can't fall exactly on the mark; up to three
            // frames of delay are accepted.
            EXPECT_LE(sentAt[0] - openedAt, 0.2 + 3 * engine.FrameLength());
        }
        // Without a login the pointer shows the way to it.
        const glm::vec3 x =
            Find(app, "Home/Canvas/HomeView/Pointer").GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
        // The remainder makes angles a full turn apart equal. Where 180 is expected and atan2
        // gives -180, the difference of -360 becomes 0.
        EXPECT_NEAR(std::remainder(glm::degrees(std::atan2(x.y, x.x)) - (c.events ? 90 : 180), 360.0), 0,
                    1e-2);
        // GameEvents is reached statically and doesn't belong to this round's app, while the
        // lambda refers to sentAt and engine, so it has to be removed before they go.
        ui::GameEvents::RemoveListener(listener);
        loaded.Dispose();
    }
}

TEST(HomeScene, ATouchDragFromAButtonSpinsTheWheelWithoutOpeningAScene) {
    AppHarness app;
    OpenHome(app);
    const glm::vec3 centre = Find(app, kWheel).GetTransform().Position();
    const glm::vec3 start = Find(app, std::string(kWheel) + "/Button-Read").GetTransform().Position();
    // The distance and angle from the wheel's centre to the button put the first touch on the
    // button, and the moves follow a circle through it.
    const glm::vec2 arm = glm::vec2(start) - glm::vec2(centre);
    const float radius = glm::length(arm);
    const float from = glm::degrees(std::atan2(arm.y, arm.x));
    auto touch = [&](const char* phase, float angle) {
        const float a = glm::radians(angle);
        app.Run(std::string("touch ") + phase + " 1 " +
                std::to_string(std::lround(centre.x + radius * std::cos(a))) + " " +
                std::to_string(std::lround(centre.y + radius * std::sin(a))));
    };
    touch("down", from);
    // Clockwise, 10 degrees a move.
    for (int i = 1; i <= 12; ++i) touch("move", from - 10.0f * static_cast<float>(i));
    // The finger covers 12 times 10, or 120 degrees. The wheel may lag behind by up to 40, but it
    // must not overtake the finger.
    const float dragged = WheelTurn(app);
    EXPECT_GT(dragged, 80);
    EXPECT_LT(dragged, 120);
    // Lifts at the place of the last move, so the release itself adds no turn.
    touch("up", from - 120);
    // The next scene is still the one opened at the start: a drag that began on a button must not
    // count as a tap on it.
    EXPECT_EQ(vexo::project::ProjectPresenter::NextSceneName(), std::optional<std::string>("Home"));

    // The wheel runs on after the release, slower and slower, and stops.
    float previous = WheelTurn(app);
    std::vector<float> perFrame;
    for (int i = 0; i < 5; ++i) {
        app.Run("frames 1");
        const float now = WheelTurn(app);
        // Undoes the wrap of WheelTurn. Going from 179 to -178 gives -357, which becomes the true
        // step of 3 degrees.
        perFrame.push_back(std::remainder(now - previous, 360.0f));
        previous = now;
    }
    // Starting at 1 is enough: the first step is larger than the second, and the second is above
    // zero.
    for (std::size_t i = 1; i < perFrame.size(); ++i) {
        EXPECT_GT(perFrame[i], 0);
        EXPECT_LT(perFrame[i], perFrame[i - 1]);
    }
    app.Run("wait 10");
    previous = WheelTurn(app);
    app.Run("frames 1");
    EXPECT_NEAR(WheelTurn(app), previous, 1e-3);

    // The turned wheel's buttons still open their scenes.
    app.Run(std::string("tap ") + kWheel + "/Button-Game");
    EXPECT_EQ(vexo::project::ProjectPresenter::NextSceneName(), std::optional<std::string>("Game"));
}

}  // namespace
