/*
 * Drives the cake editor with simulated taps and checks the signals it sends, how its sub-button
 * groups move, and what becomes of the music, candle and effects after a close or a photo.
 * EditorRig subscribes to the scene's bus, opens the editor and records what arrives; the tests
 * tap objects by path, let the engine clock run and then look. One test swaps in a wider layout,
 * to reach codes that need buttons beyond the usual ones. Movements take engine time, so a
 * position says little until the clock has been advanced.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Texture2D.h"
#include "media/common/UiBuilder.h"
#include "scenes/show/ShowTestScene.h"
#include "ui/Button.h"
#include "ui/SoundManager.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace {

using namespace show_test;
using EffectType = signal::ShowCakeEffectSignal::EffectTYpe;

// The editor open, with the effects and previews it sends recorded.
struct EditorRig {
    // Declared first and so destroyed last: the subscriptions and the recorded signals go before
    // the scene they came from.
    ShowTestScene scene;
    std::vector<signal::ShowCakeEffectSignal> effects;
    std::vector<signal::OpenPicturePreviewSignal> previews;
    int closed = 0;
    rx::CompositeDisposable subscriptions;

    // The subscriptions are made before the editor opens, so nothing sent from then on is missed.
    // The callbacks capture this, so the rig must stay where it was built.
    explicit EditorRig(EditorBuilder editor = show::BuildCakeEditor) : scene(std::move(editor)) {
        subscriptions.Add(scene.bus->GetStream<signal::ShowCakeEffectSignal>().Subscribe(
            [this](const signal::ShowCakeEffectSignal& s) { effects.push_back(s); }));
        subscriptions.Add(scene.bus->GetStream<signal::OpenPicturePreviewSignal>().Subscribe(
            [this](const signal::OpenPicturePreviewSignal& s) { previews.push_back(s); }));
        subscriptions.Add(scene.bus->GetStream<signal::CloseCakeEditorSignal>().Subscribe(
            [this](const signal::CloseCakeEditorSignal&) { ++closed; }));
        Open();
    }
    // The recorded previews carry textures that must be destroyed by hand. This body runs before
    // the members are destroyed, so the scene is still there while the pictures go.
    ~EditorRig() {
        for (auto& p : previews)
            if (p.Picture) engine::DestroyAsset(*p.Picture);
    }

    // Waits half a second for the opening to finish, then drops the effects sent meanwhile, so
    // that effects holds what later taps send. The previews and the count of closings are kept
    // across a reopening.
    void Open() {
        scene.bus->Fire<signal::OpenCakeEditorSignal>();
        scene.Seconds(0.5);
        effects.clear();
    }
    CakeEditorView& Editor() { return scene.Get<CakeEditorView>(kEditor); }
    CakeEffectView& Effect() { return scene.Get<CakeEffectView>(kEffect); }
    ui::UIView& EditorUi() { return scene.Get<ui::UIView>(kEditor); }
    ui::UIView& EffectUi() { return scene.Get<ui::UIView>(kEffect); }
    engine::SceneObject& Candle() { return scene.Find(std::string(kEditor) + "/Candle"); }
    // Paths are relative to the editor, and the result says whether the tap worked, so callers
    // assert it.
    bool Tap(const std::string& button) { return scene.Tap(std::string(kEditor) + "/" + button); }
    bool TapMain(const std::string& name) { return Tap("MainButtonContainer/" + name); }
    // TapSub(0, "Flag-1") taps SubButtonContainer/Group-0/Flag-1 under the editor.
    bool TapSub(int group, const std::string& name) {
        return Tap(fmt::format("SubButtonContainer/Group-{0}/{1}", group, name));
    }
    // The height of a sub-button inside its group. Folded it is 0; fanned out, child 0 stands at
    // 120 and child 1 at 240, one main button height apart.
    float SubY(int group, int child) {
        return scene.Find(std::string(kEditor) + fmt::format("/SubButtonContainer/Group-{0}", group))
            .GetChild(child)
            .GetTransform()
            .LocalPosition()
            .y;
    }
    // Preview and cancel signals carry the presenter's address as the identity of who asked, so
    // tests compare with this pointer and send it back.
    std::shared_ptr<CakeEditorPresenter> Presenter() { return scene.Resolve<CakeEditorPresenter>(); }
    // Asks the sound manager for the real sound, apart from what the effect view reports through
    // HasMusic.
    bool BirthdayPlays() { return ui::SoundManager::Instance().IsPlaying("Effect", "Birthday"); }
};

// A layout with buttons whose codes mean nothing: a third flag button ("02"), a sub-button under
// the ribbon ("20") and a seventh main button ("6").
CakeEditorView& WideEditor(engine::SceneObject& canvas, glm::vec2 screen, ui::UIView& effectView) {
    using namespace vexo::common::UiBuilder;
    auto& object = FullScreen(canvas, "CakeEditorView");
    auto& uiView = object.AddComponent<ui::UIView>("Show", "CakeEditor");
    // Hidden at the start, so that the open signal is what brings it up.
    uiView.SetStartHidden(true);
    auto& candle = Rect(object, "Candle", {0, 0}, {10, 10});
    auto& subs = Rect(object, "SubButtonContainer", {0, 0}, {0, 0});
    auto& mains = Rect(object, "MainButtonContainer", {0, 0}, {0, 0});
    // Sub-buttons under each main button. Group 0 gets one more than the two flags there are, and
    // group 2 gets one although the ribbon is sent by its main button.
    const std::vector<int> groupSizes{3, 2, 1, 0, 0, 0, 0};
    for (std::size_t i = 0; i < groupSizes.size(); ++i) {
        // Columns stand 150 apart, from x = 100 for index 0 to x = 1000 for index 6. A group
        // shares its position with its main button.
        const glm::vec2 at{100.0f + 150.0f * static_cast<float>(i), 90};
        auto& group = Rect(subs, fmt::format("Group-{0}", i), at, {100, 100});
        for (int k = 0; k < groupSizes[i]; ++k) {
            // All start at the group's origin, which is the folded position.
            auto& sub = Rect(group, fmt::format("Sub-{0}", k), {0, 0}, {100, 100});
            Image(sub);
            sub.AddComponent<ui::Button>();
            sub.AddComponent<ui::UIButton>();
        }
        Button(mains, fmt::format("Main-{0}", i), {}, at, {120, 120});
    }
    auto& close = Button(object, "CloseButton", {}, {screen.x - 90, screen.y - 60}, {140, 72});
    return object.AddComponent<CakeEditorView>(uiView, close, effectView, candle, mains, subs);
}

// One button, the code it must report, and what must follow from it. An empty effect means that no
// effect signal may be sent; photo means that a picture preview is expected as well.
struct CodeCase {
    std::string code;
    std::string path;  // the button that sends it
    std::optional<signal::ShowCakeEffectSignal> effect;
    bool photo = false;
};

TEST(CakeEditor, EachCodeSendsItsEffectAndEveryOtherCodeNothing) {
    using S = signal::ShowCakeEffectSignal;
    // A code is the main button's index, followed by the sub-button's index if there is one: "01"
    // is Group-0/Sub-1. Codes "0" and "1" belong to the buttons that open the flag and balloon
    // groups, so they are reported but send no effect.
    const std::vector<CodeCase> cases{
        {"0", "MainButtonContainer/Main-0", std::nullopt},
        {"1", "MainButtonContainer/Main-1", std::nullopt},
        {"00", "SubButtonContainer/Group-0/Sub-0", S{EffectType::Flag, 0}},
        {"01", "SubButtonContainer/Group-0/Sub-1", S{EffectType::Flag, 1}},
        {"02", "SubButtonContainer/Group-0/Sub-2", std::nullopt},
        {"10", "SubButtonContainer/Group-1/Sub-0", S{EffectType::Balloon, 0}},
        {"11", "SubButtonContainer/Group-1/Sub-1", S{EffectType::Balloon, 1}},
        {"2", "MainButtonContainer/Main-2", S{EffectType::Ribbon, 0}},
        {"20", "SubButtonContainer/Group-2/Sub-0", std::nullopt},
        {"3", "MainButtonContainer/Main-3", S{EffectType::PullGun, 0}},
        {"4", "MainButtonContainer/Main-4", S{EffectType::Music, 0}},
        // The photo stops the music before the preview opens.
        {"5", "MainButtonContainer/Main-5", S{EffectType::Music, 1}, true},
        {"6", "MainButtonContainer/Main-6", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EditorRig rig(WideEditor);
        std::vector<std::string> codes;
        auto listen =
            rig.Editor().OnMainButtonClicked().Subscribe([&](const std::string& s) { codes.push_back(s); });
        ASSERT_TRUE(rig.Tap(c.path));
        // Two frames pass before anything is counted, so a signal sent shortly after the tap is
        // counted too.
        rig.scene.t.Step(2);
        // The callback writes into codes, which is destroyed before the rig, so it is disposed
        // while codes still exists.
        listen.Dispose();
        EXPECT_EQ(codes, std::vector<std::string>{c.code});
        // An assertion rather than an expectation, because effects[0] is read below. It also
        // catches a code that sends its effect twice.
        ASSERT_EQ(rig.effects.size(), c.effect ? 1u : 0u);
        if (c.effect) {
            EXPECT_EQ(rig.effects[0].Type, c.effect->Type);
            EXPECT_EQ(rig.effects[0].Index, c.effect->Index);
        }
        ASSERT_EQ(rig.previews.size(), c.photo ? 1u : 0u);
        if (c.photo) {
            EXPECT_EQ(rig.previews[0].Presenter, rig.Presenter().get());
            ASSERT_TRUE(rig.previews[0].Picture);
            // The picture is expected to be as wide as the whole screen.
            EXPECT_EQ(rig.previews[0].Picture->Width(), rig.scene.E().GetScreen().Width());
        }
    }
}

// Where each sub-button of a group stands at a few moments after a tap: fanning out, the first
// starts first and each stops one button height higher than the one before; folding, the last
// starts first.
TEST(CakeEditor, GroupsFanOutFirstButtonFirstAndFoldLastButtonFirst) {
    struct Sample {
        double at;                    // seconds after the tap's release
        std::vector<float> flags;     // group 0's sub-buttons: expected height, or -1 for "moving"
        std::vector<float> balloons;  // group 1's
    };
    constexpr float kH = 120;  // the main buttons' height
    // Settled heights are 0 or more, so -1 can't be mistaken for one.
    constexpr float kMoving = -1;
    struct Case {
        std::string name;
        std::vector<std::string> before;  // main buttons tapped (and settled) first
        std::string tap;
        std::vector<Sample> samples;
    };
    // Read the first case by time: at 0.05 s the first flag moves while the second still rests at
    // 0, at 0.2 s both move, and at 0.6 s they stand at 120 and 240. A fold turns this round: at
    // 0.05 s the first button is still at 120 while the last is already on its way.
    const std::vector<Case> cases{
        {"flags fan out",
         {},
         "Flags",
         {{0.05, {kMoving, 0}, {0, 0}}, {0.2, {kMoving, kMoving}, {0, 0}}, {0.6, {kH, 2 * kH}, {0, 0}}}},
        {"balloons open, flags tapped: balloons fold last first, flags fan out first first",
         {"Balloons"},
         "Flags",
         {{0.05, {kMoving, 0}, {kH, kMoving}},
          {0.2, {kMoving, kMoving}, {kMoving, kMoving}},
          {0.6, {kH, 2 * kH}, {0, 0}}}},
        {"the open group tapped again folds",
         {"Flags"},
         "Flags",
         {{0.05, {kH, kMoving}, {0, 0}}, {0.6, {0, 0}, {0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        for (const auto& b : c.before) {
            ASSERT_TRUE(rig.TapMain(b));
            rig.scene.Seconds(1);
        }
        ASSERT_TRUE(rig.TapMain(c.tap));
        const double start = rig.scene.Now();
        for (const auto& sample : c.samples) {
            // Waits for the time left until the sample's moment rather than a fixed span, so
            // rounding to frames doesn't add up: after the sample at 0.05, the one at 0.2 waits
            // about 0.15.
            rig.scene.Seconds(start + sample.at - rig.scene.Now());
            SCOPED_TRACE(sample.at);
            for (int k = 0; k < 2; ++k) {
                for (const auto& [group, expected] :
                     {std::pair{0, sample.flags}, std::pair{1, sample.balloons}}) {
                    const float y = rig.SubY(group, k);
                    const float want = expected[static_cast<std::size_t>(k)];
                    // Moving means clear of both rest positions by half a unit: child 1 must lie
                    // between 0.5 and 239.5. A button that hasn't started, or has already arrived,
                    // fails.
                    if (want == kMoving) {
                        EXPECT_GT(y, 0.5f) << "group " << group << " child " << k;
                        EXPECT_LT(y, kH * (1 + k) - 0.5f) << "group " << group << " child " << k;
                    } else {
                        EXPECT_NEAR(y, want, 0.01f) << "group " << group << " child " << k;
                    }
                }
            }
        }
    }
}

// A fold still running when the same group is fanned out again must not pull it back down.
TEST(CakeEditor, AQuickFoldAndFanOutEndsFannedOut) {
    EditorRig rig;
    ASSERT_TRUE(rig.TapMain("Flags"));
    rig.scene.Seconds(1);
    ASSERT_TRUE(rig.TapMain("Flags"));  // folds
    ASSERT_TRUE(rig.TapMain("Flags"));  // out again while the fold runs
    rig.scene.Seconds(1);
    EXPECT_NEAR(rig.SubY(0, 0), 120, 0.01f);
    EXPECT_NEAR(rig.SubY(0, 1), 240, 0.01f);
    // The index of the open group must agree with the positions: the second tap closes group 0 and
    // the third opens it again.
    EXPECT_EQ(rig.Editor().CurrentIndex(), 0);
}

TEST(CakeEditor, ClosingFoldsEverythingAndReopeningStartsFolded) {
    EditorRig rig;
    ASSERT_TRUE(rig.TapMain("Balloons"));
    rig.scene.Seconds(1);
    ASSERT_TRUE(rig.Tap("CloseButton"));
    rig.scene.Seconds(1);
    EXPECT_EQ(rig.closed, 1);
    EXPECT_TRUE(rig.EditorUi().IsHidden());
    EXPECT_TRUE(rig.EffectUi().IsHidden());
    rig.Open();
    // An index of -1 means that no group is open. Were the old index kept, the next tap on
    // Balloons would count as a second tap and fold the group.
    EXPECT_EQ(rig.Editor().CurrentIndex(), -1);
    EXPECT_EQ(rig.SubY(1, 0), 0);
    EXPECT_EQ(rig.SubY(1, 1), 0);
    // The first tap on the group that was open fans it out again rather than folding it.
    ASSERT_TRUE(rig.TapMain("Balloons"));
    rig.scene.Seconds(1);
    EXPECT_NEAR(rig.SubY(1, 1), 240, 0.01f);
    EXPECT_TRUE(rig.Candle().ActiveSelf());
}

// The birthday music stops however the editor is left: its own button, the close button, or a
// photo.
TEST(CakeEditor, TheMusicStopsOnItsButtonOnCloseAndOnAPhoto) {
    struct Case {
        std::string name;
        std::vector<std::string> taps;
        bool plays;
    };
    // The music button toggles, so one or three taps leave it playing and two leave it silent.
    // Close and photo must end it whatever came before.
    const std::vector<Case> cases{
        {"music", {"MainButtonContainer/Music"}, true},
        {"music twice", {"MainButtonContainer/Music", "MainButtonContainer/Music"}, false},
        {"music, then close", {"MainButtonContainer/Music", "CloseButton"}, false},
        {"music, then photo", {"MainButtonContainer/Music", "MainButtonContainer/Photo"}, false},
        {"music three times",
         {"MainButtonContainer/Music", "MainButtonContainer/Music", "MainButtonContainer/Music"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        for (const auto& tap : c.taps) ASSERT_TRUE(rig.Tap(tap));
        rig.scene.t.Step(2);
        // The sound and the view's own state are checked separately, so that one can't drift from
        // the other unnoticed.
        EXPECT_EQ(rig.BirthdayPlays(), c.plays);
        EXPECT_EQ(rig.Effect().HasMusic(), c.plays);
    }
}

// A declined photo brings the buttons and the effects back as they were, but for the music, and
// puts the candle out; an answer meant for another presenter changes nothing.
TEST(CakeEditor, ADeclinedPhotoBringsTheEditorBackWithTheCandleOff) {
    EditorRig rig;
    // Flag 1 and balloon 0 have different indices, so swapping the two lists or restoring a
    // default would show below.
    ASSERT_TRUE(rig.TapSub(0, "Flag-1"));
    ASSERT_TRUE(rig.TapSub(1, "Balloon-0"));
    ASSERT_TRUE(rig.TapMain("Music"));
    ASSERT_TRUE(rig.TapMain("Photo"));
    // The buttons leave at once, the effects stay for the picture and go after it.
    EXPECT_TRUE(rig.EditorUi().IsHidden());
    ASSERT_EQ(rig.previews.size(), 1u);
    EXPECT_EQ(rig.previews[0].Presenter, rig.Presenter().get());
    EXPECT_FALSE(rig.BirthdayPlays());
    rig.scene.Seconds(1);
    EXPECT_TRUE(rig.EffectUi().IsHidden());

    // Null is not this editor's presenter, so the answer must be ignored: the buttons stay hidden
    // and the candle stays lit.
    rig.scene.bus->Fire(signal::CancelPictureSignal{nullptr});
    rig.scene.Seconds(1);
    EXPECT_TRUE(rig.EditorUi().IsHidden());
    EXPECT_TRUE(rig.Candle().ActiveSelf());

    rig.scene.bus->Fire(signal::CancelPictureSignal{rig.Presenter().get()});
    rig.scene.Seconds(1);
    EXPECT_TRUE(rig.EditorUi().IsVisible());
    EXPECT_TRUE(rig.EffectUi().IsVisible());
    EXPECT_FALSE(rig.Candle().ActiveSelf());
    // This reference is used again after the reopening, so it relies on the same view object
    // serving both openings.
    const auto& effect = rig.Effect();
    EXPECT_FALSE(effect.flags[0]->ActiveSelf());
    EXPECT_TRUE(effect.flags[1]->ActiveSelf());
    EXPECT_TRUE(effect.balloons[0]->ActiveSelf());
    EXPECT_FALSE(effect.HasMusic());
    EXPECT_FALSE(rig.BirthdayPlays());
    // Opened anew, the effects start from nothing and the candle is lit.
    rig.Open();
    EXPECT_FALSE(effect.flags[1]->ActiveSelf());
    EXPECT_FALSE(effect.balloons[0]->ActiveSelf());
    EXPECT_TRUE(rig.Candle().ActiveSelf());
}

}  // namespace
