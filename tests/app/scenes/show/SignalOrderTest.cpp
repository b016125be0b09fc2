#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/show/ShowSceneSupport.h"
#include "di/IInitializable.h"
#include "scenes/show/presenter/ShowScenePresenter.h"
#include "scenes/show/signal/ShowSignals.h"

namespace {

using namespace show_test;
namespace signal = vexo::scene::show::signal;

template <typename... Signals>
std::vector<bool> Declared(const di::SignalBus& bus) {
    return {bus.IsDeclared<Signals>()...};
}

TEST(ShowSignals, AllSeventeenAreDeclaredAndThePresentersInitialiseInBindingOrder) {
    ShowRig rig(false);
    const auto bus = rig.Bus();
    const auto declared =
        Declared<signal::ShowCardPreviewSignal, signal::ShowRecordFirstPopupSignal,
                 signal::OpenTakePictureSignal, signal::CloseTakePictureSignal,
                 signal::OpenGreetingCardSignal, signal::CloseGreetingCardSignal,
                 signal::ShowCakeEffectSignal, signal::OpenPicturePreviewSignal, signal::ShowModelLabelSignal,
                 signal::HideModelLabelSignal, signal::OpenCakeEditorSignal, signal::CloseCakeEditorSignal,
                 signal::OpenMatchGameSignal, signal::CloseMatchGameSignal,
                 signal::ClearEscapeContainerSignal, signal::SavePictureSignal, signal::CancelPictureSignal>(
            *bus);
    EXPECT_EQ(declared, std::vector<bool>(17, true));

    auto& container = Get<vexo::core::SceneContext>(rig.app, "Show/SceneContext").Container();
    const auto hooks = container.ResolveAll<di::IInitializable>();
    ASSERT_GE(hooks.size(), 3u);
    EXPECT_NE(dynamic_cast<vexo::Scene::Show::ShowScenePresenter*>(hooks[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ShowUiPresenter*>(hooks[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<ShowArPresenter*>(hooks[2].get()), nullptr);
}

// A signal heard by the HUD and by others: what the others had done by the time the HUD began to
// hide or show tells who heard it first. `escape` first takes the app into the take-picture step
// (HUD hidden, tracker stopped, escaped); the expectations are the tracker's state and the
// escaped flag at the HUD's show or hide start.
struct OrderCase {
    const char* name;
    bool escape;
    std::function<void(di::SignalBus&)> fire;
    bool trackingAtHud;
    bool escapedAtHud;
    bool trackingAfter;
    bool escapedAfter;
};

class ListeningOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ListeningOrder, FollowsTheOrderOfThePresentersInitialisation) {
    const OrderCase& c = GetParam();
    ShowRig rig;
    rig.app.Run("wait 1");
    if (c.escape) {
        rig.Bus()->Fire(signal::OpenTakePictureSignal{});
        rig.app.Run("wait 1");
        ASSERT_TRUE(rig.View(kHud).IsHidden());
        ASSERT_FALSE(rig.Tracking());
        ASSERT_TRUE(rig.ArPresenter()->Escaped());
    }
    std::optional<bool> tracking, escaped;
    auto& hud = rig.View(kHud);
    auto seen = [&](rx::Unit) {
        tracking = rig.Tracking();
        escaped = rig.ArPresenter()->Escaped();
    };
    auto shown = hud.OnShowStart().Subscribe(seen);
    auto hidden = hud.OnHideStart().Subscribe(seen);
    c.fire(*rig.Bus());
    ASSERT_TRUE(tracking.has_value());
    EXPECT_EQ(*tracking, c.trackingAtHud);
    EXPECT_EQ(*escaped, c.escapedAtHud);
    rig.app.Run("frames 3");
    EXPECT_EQ(rig.Tracking(), c.trackingAfter);
    EXPECT_EQ(rig.ArPresenter()->Escaped(), c.escapedAfter);
    shown.Dispose();
    hidden.Dispose();
}

template <typename S>
std::function<void(di::SignalBus&)> Fire() {
    return [](di::SignalBus& bus) { bus.Fire(S{}); };
}

INSTANTIATE_TEST_SUITE_P(
    ShowSignals, ListeningOrder,
    testing::Values(
        // The HUD, then the escape (the tracker stops a frame later).
        OrderCase{"OpenTakePicture", false, Fire<signal::OpenTakePictureSignal>(), true, false, false, true},
        OrderCase{"OpenCakeEditor", false, Fire<signal::OpenCakeEditorSignal>(), true, false, false, true},
        // The start gate stops the tracker, then the HUD hides.
        OrderCase{"OpenMatchGame", false, Fire<signal::OpenMatchGameSignal>(), false, false, false, false},
        // The HUD, then the return.
        OrderCase{"CloseTakePicture", true, Fire<signal::CloseTakePictureSignal>(), false, true, true, false},
        OrderCase{"CloseCakeEditor", true, Fire<signal::CloseCakeEditorSignal>(), false, true, true, false},
        OrderCase{"SavePicture", true, Fire<signal::SavePictureSignal>(), false, true, true, false},
        // The start gate starts the tracker, the HUD shows, then the escape is cleared.
        OrderCase{"CloseMatchGame", true, Fire<signal::CloseMatchGameSignal>(), true, true, true, false},
        OrderCase{"CloseGreetingCard", true, Fire<signal::CloseGreetingCardSignal>(), true, true, true,
                  false}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
