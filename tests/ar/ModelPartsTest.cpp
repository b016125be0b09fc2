/*
 * Drives a model's parts as a user would, with mouse or touch input queued and engine steps run,
 * and checks the animator, materials, rotation or log afterwards. ModelScene supplies the camera,
 * the raycaster and a model with a collider; FacingScene adds gestures and the turning to the
 * camera, while TexturedPart stands alone with a renderer and its materials. Components find their
 * partners on the same object, so what a test adds, and when, is part of what it checks. Input and
 * coroutines take effect only while the engine steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ModelGraph.h"
#include "ar/common/GestureBehaviour.h"
#include "ar/common/ModelAnimationEventBehaviour.h"
#include "ar/common/RotateToCamera.h"
#include "ar/common/model/AnimationEventBehaviour.h"
#include "ar/common/model/ClickBehaviour.h"
#include "ar/common/model/ColoringBehaviour.h"
#include "ar/common/model/ModelBehaviour.h"
#include "ar/common/model/RotateToCameraBehaviour.h"
#include "ar/regionCapture/TextureBehaviour.h"
#include "base/Files.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "engine/Texture2D.h"
#include "media/helper/FileHelper.h"
#include "support/LogCapture.h"
#include "support/StepUntil.h"
#include "support/TestEngine.h"
#include "ui/EventSystem.h"
#include "ui/PhysicsRaycaster.h"
#include "ui/PointerEventSource.h"

using testing_support::LogCapture;
using testing_support::TestEngine;
using namespace vexo::common;
using namespace vexo::common::model;
using vexo::ar::regionCapture::TextureBehaviour;

namespace {

// A main camera at the origin looking along +z that lets the pointer reach colliders, and a
// model 2 units in front of it filling the middle of the screen; the event system runs.
struct ModelScene {
    ModelScene() {
        // Called for its effect alone, so that the event system is there before any pointer input
        // is queued.
        ui::EventSystem::Instance();
        camera = &t->CreateObject("Camera");
        camera->SetTag(engine::Camera::MainCameraTag);
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<ui::PhysicsRaycaster>();
        model = &t->CreateObject("Model");
        model->GetTransform().SetLocalPosition({0, 0, 2});
        model->AddComponent<engine::BoxCollider>();
    }
    // Press and release go into separate steps, so the button is seen down in one frame and up in
    // the next. The default point is the middle of the screen, where the model is.
    void PointerTap(glm::vec2 p = {640, 360}) {
        t->GetInput().QueueMouse(true, p);
        t.Step();
        t->GetInput().QueueMouse(false, p);
        t.Step();
    }
    // The same tap sent as a touch, for the components that listen to gestures and not to pointer
    // events.
    void TouchTap(glm::vec2 p = {640, 360}) {
        t->GetInput().QueueTouch(1, engine::TouchPhase::Began, p);
        t.Step();
        t->GetInput().QueueTouch(1, engine::TouchPhase::Ended, p);
        t.Step();
    }
    TestEngine t;
    engine::SceneObject* camera;
    engine::SceneObject* model;
};

TEST(ClickBehaviour, EmitsAndLogsOncePerClickWhileEnabled) {
    ModelScene s;
    s.model->AddComponent<ui::PointerEventSource>();
    auto& click = s.model->AddComponent<ClickBehaviour>();
    int clicks = 0;
    auto sub = click.OnClick().Subscribe([&](const rx::Unit&) { ++clicks; });
    s.t.Step();
    LogCapture log;
    s.PointerTap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Count("click"), 1);
    s.PointerTap({10, 10});  // beside the model
    EXPECT_EQ(clicks, 1);
    click.SetEnabled(false);
    s.PointerTap();
    EXPECT_EQ(clicks, 1);
    // The lambda refers to clicks, a local that is destroyed before the scene, so the subscription
    // is ended here first.
    sub.Dispose();
}

TEST(ClickBehaviour, WithoutAPointerEventSourceItSaysSoAndNeverEmits) {
    ModelScene s;
    auto& click = s.model->AddComponent<ClickBehaviour>();
    int clicks = 0;
    auto sub = click.OnClick().Subscribe([&](const rx::Unit&) { ++clicks; });
    LogCapture log;
    s.t.Step();
    EXPECT_TRUE(log.Contains("Error: ClickBehaviour on \"Model\" has no pointer event source on its object"));
    // The source comes after the component has started. The click still goes unheard, so the
    // lookup is not repeated later.
    s.model->AddComponent<ui::PointerEventSource>();
    s.PointerTap();
    EXPECT_EQ(clicks, 0);
    sub.Dispose();
}

TEST(ModelBehaviour, PlaysItsAnimationOnEachClick) {
    ModelScene s;
    auto& animator = s.model->AddComponent<engine::Animator>(ar_test::ModelGraph());
    s.model->AddComponent<ui::PointerEventSource>();
    s.model->AddComponent<ClickBehaviour>();
    s.model->AddComponent<AnimationEventBehaviour>();
    s.model->AddComponent<ModelBehaviour>();
    s.t.Step();
    s.PointerTap();
    // The click only sets the trigger; one more step lets the animator take the transition from
    // "Idle" to "Play".
    s.t.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Play"));
}

TEST(ModelBehaviour, FindColoringTextureAsksForThePathWithoutASchemeAndGetsNothing) {
    ModelScene s;
    auto& behaviour = s.model->AddComponent<ModelBehaviour>();
    LogCapture log;
    auto find = behaviour.FindColoringTexture("page-2");
    // The search is a coroutine, so steps have to run it to its end before its result can be read.
    // The log must show the plain file path with nothing in front of it.
    ASSERT_TRUE(testing_support::Run(s.t, find));
    EXPECT_EQ(find.Result(), nullptr);
    EXPECT_TRUE(
        log.Contains("FindColoringTexture: " + (s.t.DataPath() / "Coloring" / "page-2.png").string()));
}

TEST(ModelAnimationEventBehaviour, ATapPlaysUnlessTheAnimationStillRuns) {
    ModelScene s;
    auto& animator = s.model->AddComponent<engine::Animator>(ar_test::ModelGraph());
    auto& behaviour = s.model->AddComponent<ModelAnimationEventBehaviour>();
    s.t.Step();
    // Reads the state afresh on each call, since a state info taken earlier would not follow the
    // animator.
    auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0); };
    s.TouchTap();
    s.t.Step();
    ASSERT_TRUE(state().IsName("Play"));
    // The graph goes back to Idle at the end; hold it in Play as a state without exit would.
    animator.Play("Play", 0, 0.5f);
    s.TouchTap();
    s.t.Step(2);
    EXPECT_FALSE(animator.IsTriggerSet("Play"));
    // A normalized time of 1 is the end of the state, so this tap counts, unlike the one at 0.5.
    // The trigger is checked right after the tap, because the graph goes on through "Idle", where
    // the trigger would be used up.
    animator.Play("Play", 0, 1.0f);
    s.TouchTap();
    EXPECT_TRUE(animator.IsTriggerSet("Play"));
    // Clears the trigger set by the tap before, which would otherwise make the next checks fail.
    animator.ResetTrigger("Play");
    // With tapRepeat off a tap leaves the trigger clear even in "Idle", the state in which the
    // first tap of this test started "Play".
    behaviour.tapRepeat = false;
    animator.Play("Idle");
    s.TouchTap();
    EXPECT_FALSE(animator.IsTriggerSet("Play"));
    // A tap beside the model is not its tap.
    behaviour.tapRepeat = true;
    s.TouchTap({10, 10});
    EXPECT_FALSE(animator.IsTriggerSet("Play"));
}

TEST(ModelAnimationEventBehaviour, ItsColliderAndInteractableObjectFollowItsEnabledState) {
    ModelScene s;
    auto& hint = s.t->CreateObject("Hint");
    auto& behaviour = s.model->AddComponent<ModelAnimationEventBehaviour>();
    behaviour.interactableObject = hint;
    // No step is run before the checks, so the collider and the hint must change within SetEnabled
    // itself.
    behaviour.SetEnabled(false);
    EXPECT_FALSE(s.model->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_FALSE(hint.ActiveSelf());
    behaviour.SetEnabled(true);
    EXPECT_TRUE(s.model->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_TRUE(hint.ActiveSelf());
}

// A part whose renderer has the materials Body, Body2 and Eyes.
struct TexturedPart {
    explicit TexturedPart(TestEngine& t) : object(t->CreateObject("Part")) {
        renderer = &object.AddComponent<engine::MeshRenderer>();
        for (const char* name : {"Body", "Body2", "Eyes"}) shared.push_back(engine::Material::Create(name));
        renderer->SetSharedMaterials(shared);
        part = &object.AddComponent<TextureBehaviour>();
        // Only "Body" is listed, and as the shared material; the renderer's own instances have to
        // be matched to it by name.
        part->materials = {shared[0]};
    }
    // Reads the renderer's instances and not the shared materials, which the tests compare
    // separately through shared.
    std::shared_ptr<engine::Texture> TextureOf(int i) {
        return renderer->Materials()[static_cast<std::size_t>(i)]->MainTexture();
    }
    engine::SceneObject& object;
    engine::MeshRenderer* renderer;
    std::vector<std::shared_ptr<engine::Material>> shared;
    TextureBehaviour* part;
};

TEST(TextureBehaviour, ColoursTheRenderersInstancesWhoseNameHoldsAListedMaterialsName) {
    TestEngine t;
    TexturedPart p(t);
    auto texture = engine::Texture2D::Create(4, 4);
    p.part->ChangeTexture(texture);
    EXPECT_EQ(p.TextureOf(0), texture);
    EXPECT_EQ(p.TextureOf(1), texture);  // "Body2 (Instance)" holds "Body"
    EXPECT_EQ(p.TextureOf(2), nullptr);
    EXPECT_EQ(p.shared[0]->MainTexture(), nullptr) << "the shared material stays as it was";
}

TEST(TextureBehaviour, LoadsTheSavedColouringEachTimeItIsEnabled) {
    TestEngine t;
    TexturedPart p(t);
    auto own = engine::Texture2D::Create(2, 2);
    // A texture of its own lets the test tell a part left alone from one whose texture was
    // replaced by null.
    p.renderer->Materials()[0]->SetMainTexture(own);
    p.part->id = "page-2";
    LogCapture log;
    // Switching the object off and on enables the component again, now with its id set; the id was
    // still missing when the component was first added.
    p.object.SetActive(false);
    p.object.SetActive(true);
    // Waits until the load has ended, since checking earlier would pass even if it replaced the
    // texture afterwards.
    testing_support::StepUntilIdle(t);
    EXPECT_EQ(p.TextureOf(0), own) << "nothing saved: the part keeps its own texture";
    EXPECT_TRUE(log.Contains("Part (TextureBehaviour) "));

    auto picture = engine::Texture2D::Create(8, 6, engine::TextureFormat::RGB24);
    picture->SetPixel(1, 1, {1, 0, 0, 1});
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(vexo::helper::FileHelper::GetColorTexturePath("page-2"),
                                                 picture->EncodeToJPG()));
    p.object.SetActive(false);
    p.object.SetActive(true);
    // The load ends some frames later, so the test waits for the texture to change. The width of 8
    // against 2 then shows that it came from the file; pixels are not compared, as JPEG does not
    // keep them exactly.
    ASSERT_TRUE(testing_support::StepUntil(t, [&] { return p.TextureOf(0) != own; }));
    EXPECT_EQ(p.TextureOf(0)->Width(), 8);
    EXPECT_TRUE(log.Contains("Part (TextureBehaviour) page-2"));
}

TEST(TextureBehaviour, WithoutARendererChangeTextureRaises) {
    TestEngine t;
    auto& part = t->CreateObject("Bare").AddComponent<TextureBehaviour>();
    EXPECT_THROW(part.ChangeTexture(engine::Texture2D::Create(1, 1)), std::logic_error);
}

// Unlike TextureBehaviour this needs no renderer and makes no instances: the listed material
// itself changes, and with it everything that uses that material.
TEST(ColoringBehaviour, ColoursTheListedMaterialsThemselves) {
    TestEngine t;
    auto& coloring = t->CreateObject("Model").AddComponent<ColoringBehaviour>();
    auto body = engine::Material::Create("Body");
    coloring.materials = {body};
    auto texture = engine::Texture2D::Create(2, 2);
    coloring.ChangeTexture(texture);
    EXPECT_EQ(body->MainTexture(), texture);
}

struct FacingScene : ModelScene {
    FacingScene() {
        // The model starts turned by 40 degrees, so neither following the camera nor snapping back
        // to no rotation can pass by doing nothing.
        model->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 0, 1)));
        gestures = &model->AddComponent<GestureBehaviour>();
        // Gestures must be off here: while they are on, RotateToCameraBehaviour leaves the model's
        // rotation alone.
        gestures->SetEnabled(false);
        model->AddComponent<RotateToCameraBehaviour>();
    }
    // The angle of the rotation that leads from the camera's orientation to the model's. Zero
    // means that both are turned alike, not merely that the model lies in the camera's view.
    float AngleToCamera() const {
        return glm::degrees(
            glm::angle(glm::inverse(camera->GetTransform().Rotation()) * model->GetTransform().Rotation()));
    }
    GestureBehaviour* gestures;
};

TEST(RotateToCameraBehaviour, FollowsTheCameraWhileTheFlagIsOnAndSnapsBackWhenItGoesOff) {
    FacingScene s;
    RotateToCamera::Set(true);
    s.camera->GetTransform().SetRotation(
        glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 1, 0))));
    s.t.Step();
    EXPECT_NEAR(s.AngleToCamera(), 0, 0.05f);
    s.camera->GetTransform().SetRotation(glm::angleAxis(glm::radians(-70.0f), glm::vec3(0, 1, 0)));
    s.t.Step();
    EXPECT_NEAR(s.AngleToCamera(), 0, 0.05f);
    RotateToCamera::Set(false);
    s.t.Step();
    // The camera is still turned by -70 degrees, so an exact identity shows that the model was
    // reset within one step, and to no rotation, not to its starting 40 degrees.
    EXPECT_EQ(s.model->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST(RotateToCameraBehaviour, LeavesAnEscapedModelToItsGestures) {
    // Both values are tried because each has its own way to move the model: on would turn it to
    // the camera, off would snap it back to no rotation. With gestures on, neither may happen.
    for (bool flag : {true, false}) {
        FacingScene s;
        RotateToCamera::Set(flag);
        s.gestures->SetEnabled(true);
        const glm::quat before = s.model->GetTransform().LocalRotation();
        s.t.Step(3);
        EXPECT_EQ(s.model->GetTransform().LocalRotation(), before) << flag;
    }
}

TEST(RotateToCameraBehaviour, WithoutGesturesBesideItEveryFrameIsAnError) {
    ModelScene s;
    s.model->AddComponent<RotateToCameraBehaviour>();
    LogCapture log;
    s.t.Step(3);
    // Three steps give three messages: the error comes back every frame and is not reported just
    // once.
    EXPECT_EQ(log.Count("Error: RotateToCameraBehaviour on \"Model\" has no GestureBehaviour on its object"),
              3);
}

}  // namespace
