/*
 * Checks the small components that sit on a model: the one that drives its animators and sounds,
 * the one that moves it to another parent and back, the timed removal of effects, and the flag for
 * facing the camera. The animation tests share AnimatedModel, whose three animators use the same
 * graph, so differences between them come only from whether the behaviour drives them. Time passes
 * only through the engine's steps, so an assertion with no step before it checks what a call does
 * at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ModelGraph.h"
#include "ar/common/AutoDestroyEffect.h"
#include "ar/common/RotateToCamera.h"
#include "ar/common/model/AnimationEventBehaviour.h"
#include "ar/common/model/EscapeBehaviour.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "ui/SoundManager.h"

using testing_support::TestEngine;
using vexo::common::model::AnimationEventBehaviour;

namespace {

bool InState(const engine::Animator& a, const char* state) {
    return a.GetCurrentAnimatorStateInfo(0).IsName(state);
}

// A model with an animator on its root and one on an active child; a third animator sits on a
// child that is inactive when the component is made.
struct AnimatedModel {
    // The order is part of the setup: "Spare" is switched off before the behaviour is added, so
    // the behaviour meets it inactive. The closing step lets the components start.
    AnimatedModel() : root(t->CreateObject("Model")) {
        rootAnimator = &root.AddComponent<engine::Animator>(ar_test::ModelGraph());
        childAnimator = &root.CreateChild("Wing").AddComponent<engine::Animator>(ar_test::ModelGraph());
        auto& hidden = root.CreateChild("Spare");
        hidden.SetActive(false);
        hiddenAnimator = &hidden.AddComponent<engine::Animator>(ar_test::ModelGraph());
        behaviour = &root.AddComponent<AnimationEventBehaviour>();
        t.Step();
    }
    // Must stay ahead of root: members are initialised in the order of their declaration, and root
    // is created through t.
    TestEngine t;
    engine::SceneObject& root;
    engine::Animator* rootAnimator;
    engine::Animator* childAnimator;
    engine::Animator* hiddenAnimator;
    AnimationEventBehaviour* behaviour;
};

TEST(AnimationEventBehaviour, DrivesTheAnimatorsActiveWhenItWasMade) {
    AnimatedModel m;
    EXPECT_EQ(m.behaviour->Animators(), (std::vector<engine::Animator*>{m.rootAnimator, m.childAnimator}));
    m.behaviour->ChangeSpeed(0.5f);
    EXPECT_FLOAT_EQ(m.rootAnimator->GetFloat(AnimationEventBehaviour::Speed), 0.5f);
    EXPECT_FLOAT_EQ(m.childAnimator->GetFloat("Speed"), 0.5f);
    // Still the default of 1 from the graph: the inactive animator was not reached.
    EXPECT_FLOAT_EQ(m.hiddenAnimator->GetFloat("Speed"), 1);
}

TEST(AnimationEventBehaviour, ATriggerStartsAnIdleModelAndIsDroppedWhileItPlays) {
    AnimatedModel m;
    m.behaviour->SetTrigger("Play");
    m.t.Step();
    EXPECT_TRUE(InState(*m.rootAnimator, "Play"));
    // Asked for while playing: not kept for later.
    m.behaviour->SetTrigger("Play");
    EXPECT_FALSE(m.rootAnimator->IsTriggerSet("Play"));
    // "Play" lasts 1 second at a Speed of 1, so 1.1 seconds carry it past its end and back to
    // "Idle". The three further steps would start it again if the second trigger had been kept.
    m.t.StepSeconds(1.1);
    EXPECT_TRUE(InState(*m.rootAnimator, "Idle"));
    m.t.Step(3);
    EXPECT_TRUE(InState(*m.rootAnimator, "Idle"));
}

TEST(AnimationEventBehaviour, TheEmptyTriggerSwitchesEveryAnimatorToIdleAtOnce) {
    AnimatedModel m;
    m.rootAnimator->Play("Click");
    m.childAnimator->Play("Play", 0, 0.5f);
    // No step follows, so the switch has to happen inside the call. The child was halfway through
    // "Play"; a normalized time of 0 shows that "Idle" starts from its beginning and does not take
    // over the 0.5.
    m.behaviour->SetTrigger("");
    EXPECT_TRUE(InState(*m.rootAnimator, "Idle"));
    EXPECT_TRUE(InState(*m.childAnimator, "Idle"));
    EXPECT_FLOAT_EQ(m.childAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST(AnimationEventBehaviour, SoundsPlayThroughTheSoundManagerAndAnUnknownIndexRaises) {
    AnimatedModel m;
    m.behaviour->chineseClip = engine::AudioClip::Create("zh", 44100, 1, 44100);
    m.behaviour->sfxClips = {engine::AudioClip::Create("pop", 4410, 1, 44100)};
    m.behaviour->PlayChineseVoice();
    m.behaviour->PlaySfx(0);
    EXPECT_EQ(ui::SoundManager::Instance().PlayingCount(), 2);
    // With one clip in the list only index 0 is valid; 1 and -1 test both sides of that range.
    EXPECT_THROW(m.behaviour->PlaySfx(1), std::out_of_range);
    EXPECT_THROW(m.behaviour->PlaySfx(-1), std::out_of_range);
}

TEST(AnimationEventBehaviour, AnimationEventsCallItsOperations) {
    TestEngine t;
    auto& root = t->CreateObject("Model");
    auto graph = R"({ "parameters": [ { "name": "Speed", "type": "float", "default": 1 } ],
        "states": [ { "name": "Idle", "length": 1, "loop": true, "events": [
          { "time": 0.25, "function": "PlaySfx", "int": 0 }, { "time": 0.5, "function": "ChangeSpeed", "float": 2 } ] } ] })";
    auto& animator = root.AddComponent<engine::Animator>(std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController::FromJson(nlohmann::json::parse(graph))));
    auto& behaviour = root.AddComponent<AnimationEventBehaviour>();
    behaviour.sfxClips = {engine::AudioClip::Create("pop", 44100, 1, 44100)};
    // 0.6 seconds pass the events at 0.25 and 0.5 once each and end before the state loops at 1.
    // The clip began at about 0.25 and is a second long, so it still counts as playing.
    t.StepSeconds(0.6);
    EXPECT_EQ(ui::SoundManager::Instance().PlayingCount(), 1);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2);
}

TEST(EscapeBehaviour, GoesUnderAnotherTransformAndBackKeepingItsLocalPose) {
    TestEngine t;
    auto& home = t->CreateObject("Target");
    home.GetTransform().SetPosition({1, 2, 3});
    auto& away = t->CreateObject("Container");
    // The scale and the differing positions tell the two ways of moving apart. Keeping the world
    // position (1, 2.5, 3) would give a local one of (0.5, 1.25, 1.5) under this parent, while the
    // test wants (0, 0.5, 0) unchanged.
    away.GetTransform().SetLocalScale({2, 2, 2});
    auto& model = home.CreateChild("Model");
    model.GetTransform().SetLocalPosition({0, 0.5f, 0});
    auto& escape = model.AddComponent<vexo::common::model::EscapeBehaviour>();
    t.Step();
    escape.Escape(away.GetTransform());
    EXPECT_EQ(model.Parent(), &away);
    EXPECT_EQ(model.GetTransform().LocalPosition(), glm::vec3(0, 0.5f, 0));
    escape.Unescape();
    EXPECT_EQ(model.Parent(), &home);
    EXPECT_EQ(model.GetTransform().LocalPosition(), glm::vec3(0, 0.5f, 0));
}

TEST(AutoDestroyEffect, RemovesItsObjectItsDurationAfterItStarts) {
    TestEngine t;
    auto& effect = t->CreateObject("Effect");
    effect.AddComponent<vexo::common::AutoDestroyEffect>();
    engine::Ref<engine::SceneObject> ref(effect);
    // The two checks bracket the lifetime: the object is still there after 3.9 seconds and gone
    // after 4.1.
    t.StepSeconds(3.9);
    EXPECT_TRUE(ref);
    t.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST(RotateToCamera, IsOffAtStartKeptWhileTheAppRunsAndOffAgainAfterARestart) {
    TestEngine t;
    using vexo::common::RotateToCamera;
    EXPECT_FALSE(RotateToCamera::Get());
    RotateToCamera::Set(true);
    // Two empty scenes are enough: the flag must outlive both changes of scene, and only the
    // restart may clear it.
    t->Scenes().Register("Show", [](engine::Scene&) {});
    t->Scenes().Register("Home", [](engine::Scene&) {});
    t->Scenes().LoadScene("Show");
    t.Step(2);
    t->Scenes().LoadScene("Home");
    t.Step(2);
    EXPECT_TRUE(RotateToCamera::Get());
    t.Restart();
    EXPECT_FALSE(RotateToCamera::Get());
}

}  // namespace
