/*
 * Drives one holder through its states (Init, Hide, Capture, Show, Escape) on a test engine and
 * checks what each leaves active, where the holder hangs and which animation triggers were set.
 * HolderScene builds the image target, the holder below it and an escape container, and fills a
 * ModelData that a test may still alter before handing it to SetModelData, which makes the pieces
 * and ends in Hide. Taps go in through the Probe on the model's body, and the triggers they cause
 * come back out of its list. Frame-driven behaviour, such as the candle going out, needs a Step of
 * the engine; state changes take effect within the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ar/common/ArModelBehaviour.h"
#include "ar/common/GestureBehaviour.h"
#include "ar/common/model/AnimationEventBehaviour.h"
#include "ar/common/model/IAnimationEventBehaviour.h"
#include "ar/common/model/IClickBehaviour.h"
#include "ar/template/ModelTemplates.h"
#include "engine/AudioClip.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "media/common/MicrophoneInput.h"
#include "rx/Subject.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "tracking/ImageTarget.h"

using testing_support::LogCapture;
using testing_support::TestEngine;
using vexo::common::ArModelBehaviour;
using States = ArModelBehaviour::States;
using ModelType = vexo::project::so::ModelData::ModelType;

namespace {

// Stands in for a model's click and animation components: taps come when the test says, and
// every trigger asked for is written down.
class Probe : public engine::Component,
              public vexo::common::model::IClickBehaviour,
              public vexo::common::model::IAnimationEventBehaviour {
public:
    explicit Probe(engine::SceneObject& o) : Component(o) {}
    rx::Observable<rx::Unit> OnClick() const override { return click.AsObservable(); }
    void PlayChineseVoice() override {}
    void PlayEnglishVoice() override {}
    void PlaySfx(int) override {}
    void ChangeSpeed(float) override {}
    // Keeps the order and the repeats, so a test can tell one trigger per tap from two, or from
    // none.
    void SetTrigger(const std::string& trigger) override { triggers.push_back(trigger); }
    rx::Subject<rx::Unit> click;
    std::vector<std::string> triggers;
};

// A model: its root, a part below it with the gestures and their touch box, and the probe; a
// cake also has its candle "FireMain".
engine::Prefab ModelTemplate(bool gestures = true, bool candle = false) {
    // The flags are captured by value because the lambda runs when the prefab is instantiated,
    // after this function has returned.
    return engine::Prefab("Model", [gestures, candle](engine::SceneObject& root) {
        auto& body = root.CreateChild("Body");
        // The offset is not zero, so a pose put back to the template's can be told from one merely
        // reset to the origin.
        body.GetTransform().SetLocalPosition({0, 0.05f, 0});
        body.AddComponent<engine::BoxCollider>();
        if (gestures) body.AddComponent<vexo::common::GestureBehaviour>();
        body.AddComponent<Probe>();
        // The flame sits two levels below the body, so the holder has to search the model in depth
        // to find it.
        if (candle) body.CreateChild("Candle").CreateChild("FireMain");
    });
}

// A holder on its image target, the pieces it makes from test templates, and an escape container.
struct HolderScene {
    // Stops short of SetModelData, so each test can change `data` first. The target is handed to
    // the holder here because SetModelData sizes the outline from it.
    explicit HolderScene(const std::string& id = "page-2", ModelType type = ModelType::Page) {
        targetObject = &t->CreateObject("1:DynamicImageTarget-" + id);
        // Width and height differ, so an outline that swapped them or used one for both would fail
        // the size check.
        target = &targetObject->AddComponent<tracking::ImageTarget>(
            tracking::TargetSpec{id, {0.24f, 0.2f}, true}, "VexoBook");
        holderObject = &targetObject->CreateChild("ArModel");
        holderObject->GetTransform().SetLocalPosition({0, 0.01f, 0});
        holder = &holderObject->AddComponent<ArModelBehaviour>();
        holder->SetDataSetTrackableTarget(target);
        container = &t->CreateObject("EscapeContainer");
        data.id = id;
        data.type = type;
        data.modelPrefab = ModelTemplate(true, type == ModelType::Cake);
        data.imageTargetBoundsPrefab = engine::Prefab("Outline", [](engine::SceneObject& o) {
            o.GetTransform().SetLocalEulerAngles({90, 0, 0});
            o.AddComponent<engine::SpriteRenderer>().SetDrawMode(engine::SpriteDrawMode::Sliced);
        });
        // This one comes from the project's own templates, not a test prefab; the state table
        // finds its copy under the holder by the name "capture-plane".
        data.regionCapturePrefab = vexo::ar::templates::ModelTemplates::Current().Template("capture-plane");
        // The 30 degree turn is there to be kept or replaced: a page's effect keeps it, the box's
        // does not.
        data.showEffectPrefab = engine::Prefab("Effect", [](engine::SceneObject& o) {
            o.GetTransform().SetLocalEulerAngles({0, 30, 0});
        });
    }
    engine::SceneObject* Model() const { return holder->Model(); }
    engine::SceneObject* Outline() const { return holder->TargetBounds(); }
    // Usable only after SetModelData has made a model from ModelTemplate; the body is looked up
    // anew on each call and nothing is checked for null.
    Probe& probe() const { return *Model()->Find("Body")->GetComponent<Probe>(); }
    vexo::common::GestureBehaviour& gestures() const {
        return *Model()->Find("Body")->GetComponent<vexo::common::GestureBehaviour>();
    }
    // Counts direct children of the holder only; each comparison adds 1 or 0.
    int Effects() const {
        int n = 0;
        for (auto* c : holderObject->Children()) n += c->Name() == "Effect";
        return n;
    }

    // Declared first, so it is destroyed last and the engine outlives the prefabs and clips in
    // `data`. The raw pointers below own nothing; they point to objects in the engine's scene.
    TestEngine t;
    engine::SceneObject* targetObject;
    tracking::ImageTarget* target;
    engine::SceneObject* holderObject;
    ArModelBehaviour* holder;
    engine::SceneObject* container;
    vexo::project::so::ModelData data;
};

TEST(ArModelBehaviour, HasNoStateBeforeItsDataAndPassesThroughInitToHide) {
    HolderScene s;
    EXPECT_FALSE(s.holder->State());
    // One frame passes with no data set, so the holder's update also runs while there is no state.
    s.t.Step();
    s.holder->SetModelData(s.data);
    EXPECT_EQ(s.holder->State(), States::Hide);
    ASSERT_NE(s.Model(), nullptr);
    EXPECT_EQ(s.Model()->Parent(), s.holderObject);
    // The outline takes the target's size.
    EXPECT_EQ(s.Outline()->GetComponent<engine::SpriteRenderer>()->Size(), glm::vec2(0.24f, 0.2f));
    EXPECT_EQ(s.Outline()->GetTransform().LocalEulerAngles(), glm::vec3(90, 0, 0))
        << "placed by its own pose";
}

// What must hold once `state` is entered. The table fills the flags by position: Escape's true,
// true, false, false, true means on the container, model shown, outline and plane off, gestures
// on. A new flag has to go in the same place in every row.
struct StateCase {
    const char* name;
    States state;
    bool onContainer, model, outline, plane, gestures;
};

class ArModelBehaviourStates : public testing::TestWithParam<StateCase> {};

TEST_P(ArModelBehaviourStates, ShowWhatTheStateShows) {
    const auto& c = GetParam();
    HolderScene s;
    s.holder->SetModelData(s.data);
    // Turns and enlarges the holder first, so the checks for no rotation and a scale of 1 prove
    // that entering the state resets them.
    s.holderObject->GetTransform().SetLocalEulerAngles({0, 45, 0});
    s.holderObject->GetTransform().SetLocalScale(glm::vec3(3));
    switch (c.state) {
        case States::Capture:
            s.holder->ChangeStateToCapture();
            break;
        case States::Show:
            s.holder->ChangeStateToShow(false);
            break;
        case States::Escape:
            s.holder->ChangeStateToEscape(s.container->GetTransform(), false);
            break;
        default:
            // SetModelData already ended in Hide, so the holder goes to Capture first and Hide is
            // really entered from another state.
            s.holder->ChangeStateToCapture(), s.holder->ChangeStateToHide();
            break;
    }
    EXPECT_EQ(s.holder->State(), c.state);
    EXPECT_EQ(s.holderObject->Parent(), c.onContainer ? s.container : s.targetObject);
    const auto& tf = s.holderObject->GetTransform();
    // Holds in Escape too, where the parent changes: the 0.01 lift then counts from the container,
    // not from the target.
    EXPECT_EQ(tf.LocalPosition(), glm::vec3(0, 0.01f, 0)) << "the local position is kept";
    EXPECT_EQ(tf.LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(tf.LocalScale(), glm::vec3(1));
    EXPECT_EQ(s.Model()->ActiveSelf(), c.model);
    EXPECT_EQ(s.Outline()->ActiveSelf(), c.outline);
    EXPECT_EQ(s.holderObject->FindChild("capture-plane")->ActiveSelf(), c.plane);
    EXPECT_EQ(s.gestures().Enabled(), c.gestures);
    EXPECT_EQ(s.gestures().enableScaleGesture, c.gestures);
}

// The lambda uses the row's name as the test's suffix, so names must be unique and made of
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Table, ArModelBehaviourStates,
                         testing::Values(StateCase{"Hide", States::Hide, false, false, false, false, false},
                                         StateCase{"Capture", States::Capture, false, false, true, true,
                                                   false},
                                         StateCase{"Show", States::Show, false, true, false, false, false},
                                         StateCase{"Escape", States::Escape, true, true, false, false, true}),
                         [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

TEST(ArModelBehaviour, ShowingAgainPlaysTheEffectAndChangesNothingElse) {
    HolderScene s;
    s.holder->SetModelData(s.data);
    s.holder->ChangeStateToShow(true);
    EXPECT_EQ(s.probe().triggers, std::vector<std::string>{"Play"});
    // The holder is in Show already, so this call adds a second effect but does not enter the
    // state again: no new trigger and, as the tap below shows, no second subscription.
    s.holder->ChangeStateToShow(true);
    EXPECT_EQ(s.Effects(), 2);
    EXPECT_EQ(s.probe().triggers, std::vector<std::string>{"Play"}) << "not set again";
    s.probe().click.OnNext({});
    EXPECT_EQ(s.probe().triggers, (std::vector<std::string>{"Play", "Play"})) << "one tap, one trigger";
}

TEST(ArModelBehaviour, ShowHideShowLeavesOneTapSubscription) {
    HolderScene s;
    s.holder->SetModelData(s.data);
    s.holder->ChangeStateToShow(false);
    s.holder->ChangeStateToHide();
    s.holder->ChangeStateToShow(false);
    // Entering Show sets a trigger of its own; clearing the list leaves only the answer to the
    // tap. Two entries after one tap would mean the first Show's subscription had survived Hide.
    s.probe().triggers.clear();
    s.probe().click.OnNext({});
    EXPECT_EQ(s.probe().triggers, std::vector<std::string>{"Play"});
    // In Escape taps are no longer heard, and the model plays "Idle" at once.
    s.holder->ChangeStateToEscape(s.container->GetTransform(), false);
    // This tap must add nothing: the first entry is left from the tap in Show, the second was set
    // on entering Escape.
    s.probe().click.OnNext({});
    EXPECT_EQ(s.probe().triggers, (std::vector<std::string>{"Play", ""}));
}

// All three scenes keep the default type Page, even "card-1", so the trigger can only depend on
// the id.
TEST(ArModelBehaviour, Page13AnswersTapsWithClickAndOthersWithPlay) {
    for (const char* id : {"page-13", "page-12", "card-1"}) {
        HolderScene s(id);
        s.holder->SetModelData(s.data);
        s.holder->ChangeStateToShow(false);
        s.probe().triggers.clear();
        s.probe().click.OnNext({});
        EXPECT_EQ(s.probe().triggers,
                  std::vector<std::string>{std::string(id) == "page-13" ? "Click" : "Play"})
            << id;
    }
}

TEST(ArModelBehaviour, ALoudMicrophoneBlowsTheCandleOutInEscapeUntilItIsLitAgain) {
    HolderScene s("cake", ModelType::Cake);
    s.holder->SetModelData(s.data);
    auto* candle = s.holder->Candle();
    ASSERT_NE(candle, nullptr);
    using vexo::common::MicrophoneInput;
    s.holder->ChangeStateToEscape(s.container->GetTransform(), false);
    // The limit is strict: three frames at 5 leave the flame lit, while one frame at 5.5 puts it
    // out.
    MicrophoneInput::SetMicLoudness(5);
    s.t.Step(3);
    EXPECT_TRUE(candle->ActiveSelf()) << "exactly 5 does not blow it out";
    MicrophoneInput::SetMicLoudness(5.5f);
    s.t.Step();
    EXPECT_FALSE(candle->ActiveSelf());
    MicrophoneInput::SetMicLoudness(-20);
    s.t.Step(3);
    EXPECT_FALSE(candle->ActiveSelf()) << "it stays out";
    s.holder->ChangeStateToShow(false);
    EXPECT_TRUE(candle->ActiveSelf()) << "leaving Escape lights it";
    MicrophoneInput::SetMicLoudness(10);
    s.t.Step();
    EXPECT_TRUE(candle->ActiveSelf()) << "only Escape listens";
    // The loudness is still 10 from the step above, so the flame lit on entry goes out in the next
    // frame.
    s.holder->ChangeStateToEscape(s.container->GetTransform(), false);
    s.t.Step();
    EXPECT_FALSE(candle->ActiveSelf());
    s.holder->ChangeStateToHide();
    // Leaving Escape has just lit the flame, so it is switched off by hand to show that entering
    // lights it too. No Step may follow the entry, as the loudness of 10 would put it out again.
    candle->SetActive(false);
    s.holder->ChangeStateToEscape(s.container->GetTransform(), false);
    EXPECT_TRUE(candle->ActiveSelf()) << "entering Escape lights it";
}

TEST(ArModelBehaviour, SwitchingGesturesPutsTheModelBackInItsPoseAtOnce) {
    HolderScene s;
    s.holder->SetModelData(s.data);
    s.holder->ChangeStateToShow(false);
    auto& body = s.Model()->Find("Body")->GetTransform();
    // Stands for a pose left over from a gesture. Entering Escape switches the gestures on and
    // leaving it switches them off; both must restore the template's pose, with no frame in
    // between.
    body.SetLocalScale(glm::vec3(1.8f));
    s.holder->ChangeStateToEscape(s.container->GetTransform(), false);
    EXPECT_EQ(body.LocalScale(), glm::vec3(1));
    body.SetLocalPosition({0.3f, 0, 0});
    s.holder->ChangeStateToHide();
    EXPECT_EQ(body.LocalPosition(), glm::vec3(0, 0.05f, 0));
}

TEST(ArModelBehaviour, TheBoxsEffectIsTurnedAboutXAndTheOthersKeepTheirs) {
    for (auto type : {ModelType::Box, ModelType::Page}) {
        HolderScene s(type == ModelType::Box ? "box" : "page-3", type);
        s.holder->SetModelData(s.data);
        s.holder->ChangeStateToShow(true);
        const auto* effect = s.holderObject->FindChild("Effect");
        ASSERT_NE(effect, nullptr);
        const glm::vec3 expected = type == ModelType::Box ? glm::vec3(-90, 0, 0) : glm::vec3(0, 30, 0);
        // Compares where each rotation sends the Z axis, since two quaternions of opposite sign
        // are the same rotation. For the box, -90 about X gives (0, 1, 0); for the page, 30 about
        // Y gives about (0.5, 0, 0.87). A turn about Z itself would go unnoticed.
        EXPECT_NEAR(glm::length(glm::quat(glm::radians(expected)) * glm::vec3(0, 0, 1) -
                                effect->GetTransform().LocalRotation() * glm::vec3(0, 0, 1)),
                    0, 1e-4f);
    }
}

TEST(ArModelBehaviour, NewDataMakesNoSecondCopyButRunsInitAndHideAgain) {
    HolderScene s;
    s.holder->SetModelData(s.data);
    s.holder->ChangeStateToShow(false);
    const int children = s.holderObject->ChildCount();
    // Capturing starts after the first pass, so the two hide lines counted below come from the
    // second SetModelData alone, which goes through Init and Hide.
    LogCapture log;
    s.holder->SetModelData(s.data);
    EXPECT_EQ(s.holderObject->ChildCount(), children);
    EXPECT_EQ(s.holder->State(), States::Hide);
    EXPECT_EQ(log.Count("HideModel() ... name: page-2, type: Page, show: False"), 2);
}

TEST(ArModelBehaviour, LogsWhatItShowsAndHides) {
    HolderScene s("card-3", ModelType::Card);
    LogCapture log;
    s.holder->SetModelData(s.data);
    s.holder->ChangeStateToShow(false);
    EXPECT_TRUE(log.Contains("ShowModel() ... name: card-3, type: Card, show: True"));
    EXPECT_TRUE(log.Contains("HideModel() ... name: card-3, type: Card, show: False"));
}

TEST(ArModelBehaviour, InitGivesTheAnimationComponentTheTargetsClips) {
    HolderScene s;
    s.data.modelPrefab = engine::Prefab("Model", [](engine::SceneObject& root) {
        auto& body = root.CreateChild("Body");
        body.AddComponent<engine::BoxCollider>();
        // Still needed although no gesture is tested: a model without it makes SetModelData throw.
        body.AddComponent<vexo::common::GestureBehaviour>();
        body.AddComponent<vexo::common::model::AnimationEventBehaviour>();
    });
    s.data.chineseClip = engine::AudioClip::Create("zh", 100, 1, 44100);
    s.data.sfxClips = {engine::AudioClip::Create("pop", 100, 1, 44100)};
    s.holder->SetModelData(s.data);
    // The model is inactive in Hide, so the search is told to include inactive objects.
    auto* events = s.Model()->GetComponentInChildren<vexo::common::model::AnimationEventBehaviour>(true);
    EXPECT_EQ(events->chineseClip, s.data.chineseClip);
    EXPECT_EQ(events->sfxClips, s.data.sfxClips);
}

TEST(ArModelBehaviour, AModelWithoutGesturesOrACakeWithoutItsFlameIsAnErrorBeforeInit) {
    for (bool cake : {false, true}) {
        HolderScene s(cake ? "cake" : "page-4", cake ? ModelType::Cake : ModelType::Page);
        // Each round lacks one thing only: the cake has gestures but no flame, the page has no
        // gestures and needs no flame.
        s.data.modelPrefab = ModelTemplate(/*gestures=*/cake, /*candle=*/false);
        EXPECT_THROW(s.holder->SetModelData(s.data), std::runtime_error);
        EXPECT_FALSE(s.holder->State());
        ASSERT_NE(s.Model(), nullptr);
        // The pieces are made before the check that throws, and hiding them is left to the states,
        // so they are still active here.
        EXPECT_TRUE(s.Model()->ActiveSelf()) << "the pieces stay as made";
        EXPECT_TRUE(s.Outline()->ActiveSelf());
        // The next request enters as usual.
        s.holder->ChangeStateToCapture();
        EXPECT_EQ(s.holder->State(), States::Capture);
        EXPECT_FALSE(s.Model()->ActiveSelf());
    }
}

TEST(ArModelBehaviour, WithoutAnEffectTemplateAnEffectIsAnErrorBeforeTheChange) {
    HolderScene s;
    // SetModelData accepts an empty effect template; the error comes only when an effect is asked
    // for, and before the state or the parent is touched.
    s.data.showEffectPrefab = {};
    s.holder->SetModelData(s.data);
    EXPECT_THROW(s.holder->ChangeStateToShow(true), std::runtime_error);
    EXPECT_EQ(s.holder->State(), States::Hide);
    EXPECT_THROW(s.holder->ChangeStateToEscape(s.container->GetTransform(), true), std::runtime_error);
    EXPECT_EQ(s.holder->State(), States::Hide);
}

TEST(ArModelBehaviour, WithoutAModelEveryStateShowsNothing) {
    HolderScene s;
    // No model at all is allowed, unlike a model that lacks its gestures. The two frames in Escape
    // below check that the update copes with it as well.
    s.data.modelPrefab = {};
    s.holder->SetModelData(s.data);
    s.holder->ChangeStateToShow(true);
    s.holder->ChangeStateToEscape(s.container->GetTransform(), false);
    s.t.Step(2);
    EXPECT_EQ(s.holder->Model(), nullptr);
    EXPECT_EQ(s.holder->State(), States::Escape);
    EXPECT_THROW(s.holder->SaveTexture(nullptr), std::logic_error)
        << "and the plane made no capture component";
}

}  // namespace

namespace {

TEST(ArModelBehaviour, SetTextureColoursTheTargetsPartsHiddenOrNotAndLeavesTheBoxsCardsAlone) {
    HolderScene s("box", ModelType::Box);
    s.holder->SetModelData(vexo::ar::templates::ModelTemplates::Current().ModelDataFor("box"));
    // The model must be hidden here, so that the check covers colouring of inactive parts.
    ASSERT_FALSE(s.Model()->ActiveSelf());
    auto texture = engine::Texture2D::Create(4, 4);
    s.holder->SetTexture(texture);
    // Reads the first material of the part at `path`, which is relative to the model's root and
    // must exist in the box's template.
    auto textureOf = [&](const char* path) {
        return s.Model()
            ->Find(path)
            ->GetComponent<engine::MeshRenderer>()
            ->Materials()
            .front()
            ->MainTexture();
    };
    EXPECT_EQ(textureOf("Model/Figure/Box"), texture);
    // The box's model holds card models of its own; a texture meant for the box must not spread to
    // these nested parts.
    EXPECT_NE(textureOf("Model/Figure/Models/card-1/Model/Figure/Card"), texture);
}

}  // namespace
