#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ar/common/GestureBehaviour.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;
using vexo::common::GestureBehaviour;

namespace {

// A main camera at the origin looking along +z, and 2 units in front of it a model with its
// touch box, a part with its own collider and a "ResetCandle" with one, and the gestures on it.
// Touches come as the console's touch verb makes them, one frame each.
struct GestureScene {
    explicit GestureScene(glm::vec3 scale = glm::vec3(1), double frame = 1.0 / 60) : frame(frame) {
        auto& cam = t->CreateObject("Camera");
        cam.SetTag(engine::Camera::MainCameraTag);
        cam.AddComponent<engine::Camera>();
        model = &t->CreateObject("Model");
        model->GetTransform().SetLocalPosition({0, 0, 2});
        model->GetTransform().SetLocalScale(scale);
        box = &model->AddComponent<engine::BoxCollider>();
        auto& part = model->CreateChild("Part");
        part.GetTransform().SetLocalPosition({0, 0, -0.2f});
        part.GetTransform().SetLocalScale(glm::vec3(0.5f));
        partCollider = &part.AddComponent<engine::BoxCollider>();
        candle = &model->CreateChild("ResetCandle").AddComponent<engine::BoxCollider>();
        gestures = &model->AddComponent<GestureBehaviour>();
        Frames(1);
    }
    void Touch(int id, engine::TouchPhase phase, glm::vec2 p) {
        t->GetInput().QueueTouch(id, phase, p);
        Frames(1);
    }
    void Down(int id, glm::vec2 p) { Touch(id, engine::TouchPhase::Began, p); }
    void Move(int id, glm::vec2 p) { Touch(id, engine::TouchPhase::Moved, p); }
    void Up(int id, glm::vec2 p) { Touch(id, engine::TouchPhase::Ended, p); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) t->Step(frame);
    }
    // Two touches 200 pixels apart, spread past the threshold (which begins the pinch), then
    // to `ratio` times that distance: one update of that multiplier.
    void Pinch(float ratio) {
        Down(1, {400, 300});
        Down(2, {600, 300});
        Move(2, {660, 300});
        Move(2, {400 + 260 * ratio, 300});
    }
    float ScaleX() const { return model->GetTransform().LocalScale().x; }

    double frame;
    TestEngine t;
    engine::SceneObject* model;
    engine::BoxCollider* box;
    engine::BoxCollider* partCollider;
    engine::BoxCollider* candle;
    GestureBehaviour* gestures;
};

struct PinchCase {
    glm::vec2 minMax;
    float scale;
    float ratio;
    float target;
};

class GesturePinch : public testing::TestWithParam<PinchCase> {};

TEST_P(GesturePinch, SetsTheTargetScaleWithinTheLimits) {
    const auto& c = GetParam();
    GestureScene s(glm::vec3(c.scale));
    s.gestures->minMaxScale = c.minMax;
    s.Pinch(c.ratio);
    EXPECT_FLOAT_EQ(s.gestures->TargetScale().x, c.target);
    EXPECT_FLOAT_EQ(s.gestures->TargetScale().z, c.target);
}

INSTANTIATE_TEST_SUITE_P(Table, GesturePinch,
                         testing::Values(PinchCase{{0.5f, 2}, 1.9f, 1.1f, 2},      // clamped, not 2.09
                                         PinchCase{{0.5f, 2}, 1.0f, 1.1f, 1.1f},   // within
                                         PinchCase{{0.5f, 2}, 0.55f, 0.8f, 0.5f},  // clamped below
                                         PinchCase{{0, 3}, 4, 1.5f, 6},            // no smallest: no clamp
                                         PinchCase{{2, 1}, 4, 1.5f, 6}));          // smallest above largest

TEST(GestureBehaviour, ALongPressLiftsByTheDragScaleWhileHeldAndMovesWithTheTouch) {
    GestureScene s(glm::vec3(2));
    s.Down(1, {640, 360});
    s.Frames(36);
    EXPECT_FLOAT_EQ(s.gestures->TargetScale().x, 2.2f);
    // 100 pixels right at the depth of the press: 2 * tan(30 deg) * 2 / 720 units a pixel.
    s.Move(1, {740, 360});
    const float perPixel = 2 * std::tan(glm::radians(30.0f)) * 2 / 720;
    EXPECT_NEAR(s.gestures->TargetPosition().x, 100 * perPixel, 1e-4f);
    EXPECT_NEAR(s.gestures->TargetPosition().z, 2, 1e-4f);
    s.Up(1, {740, 360});
    EXPECT_FLOAT_EQ(s.gestures->TargetScale().x, 2.0f);
}

TEST(GestureBehaviour, APanOfTenPixelsTurnsTheTargetByTwoDegreesAboutUp) {
    GestureScene s;
    s.Down(1, {100, 100});
    s.Move(1, {170, 100});  // past the pan's threshold: it begins
    s.Move(1, {180, 100});
    const glm::quat expected = glm::angleAxis(glm::radians(-2.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::abs(glm::dot(s.gestures->TargetRotation(), expected)), 1, 1e-6f);
}

TEST(GestureBehaviour, ADoubleTapSmoothsBackToTheDefaultPoseAndResetAllIsAtOnce) {
    GestureScene s;
    s.Pinch(1.5f);
    s.Up(2, {790, 300});
    s.Up(1, {400, 300});
    s.Frames(60);
    EXPECT_NEAR(s.ScaleX(), 1.5f, 1e-4f);
    s.Down(3, {500, 500});
    s.Up(3, {500, 500});
    s.Down(3, {500, 500});
    s.Up(3, {500, 500});
    EXPECT_FLOAT_EQ(s.gestures->TargetScale().x, 1);
    EXPECT_GT(s.ScaleX(), 1.1f);  // on its way
    s.Frames(60);
    EXPECT_NEAR(s.ScaleX(), 1, 1e-4f);

    s.model->GetTransform().SetLocalScale(glm::vec3(1.7f));
    s.model->GetTransform().SetLocalPosition({1, 1, 1});
    s.gestures->ResetAll(true);
    EXPECT_EQ(s.model->GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(s.model->GetTransform().LocalPosition(), glm::vec3(0, 0, 2));
}

// 100 units off its default position: the share of the way left after a time is the same at
// any frame rate.
class GestureSmoothing : public testing::TestWithParam<int> {};

TEST_P(GestureSmoothing, LeavesAMillionthOfTheWayAfterOneSecondAtAnyFrameRate) {
    const int fps = GetParam();
    GestureScene s(glm::vec3(1), 1.0 / fps);
    s.model->GetTransform().SetLocalPosition({100, 0, 2});
    s.gestures->ResetAll(false);
    auto left = [&] { return s.model->GetTransform().LocalPosition().x / 100; };
    s.Frames(1);
    EXPECT_NEAR(1 - left(), 1 - std::pow(0.000001, 1.0 / fps), 1e-6) << "the share of one frame";
    s.Frames(fps / 2 - 1);
    EXPECT_NEAR(left(), 0.001, 1e-7) << "after half a second";
    s.Frames(fps / 2);
    EXPECT_NEAR(left(), 0.000001, 1e-8) << "after a second";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GestureSmoothing, testing::Values(60, 30));

TEST(GestureBehaviour, WithTheScaleFlagOffPinchesChangeNothingAndAPendingTargetWaits) {
    GestureScene s;
    s.gestures->enableScaleGesture = false;
    s.Pinch(1.5f);
    EXPECT_FLOAT_EQ(s.gestures->TargetScale().x, 1);
    s.gestures->enableScaleGesture = true;
    s.Move(2, {790, 300});
    s.Move(2, {720, 300});  // 320 from 390: a new target below 1
    const float target = s.gestures->TargetScale().x;
    EXPECT_LT(target, 1);
    s.gestures->enableScaleGesture = false;
    const float held = s.ScaleX();
    s.Frames(30);
    EXPECT_FLOAT_EQ(s.ScaleX(), held);
    EXPECT_GT(held, target + 0.01f);
}

TEST(GestureBehaviour, WhileOnOnlyTheTouchBoxAndTheResetCandleTakeTouches) {
    GestureScene s;
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(s.box->Enabled());
    EXPECT_FALSE(s.partCollider->Enabled());
    EXPECT_TRUE(s.candle->Enabled());
    EXPECT_EQ(engine::Physics::Raycast(ray)->collider, s.box);
    s.gestures->SetEnabled(false);
    EXPECT_FALSE(s.box->Enabled());
    EXPECT_TRUE(s.partCollider->Enabled());
    EXPECT_TRUE(s.candle->Enabled());
    EXPECT_NE(engine::Physics::Raycast(ray)->collider, s.box);
}

TEST(GestureBehaviour, DisabledItNeitherSmoothsNorObeys) {
    GestureScene s;
    s.gestures->SetEnabled(false);
    // No smoothing: a pose set from outside stays although the target is elsewhere.
    s.model->GetTransform().SetLocalScale(glm::vec3(3));
    s.gestures->ResetAll(false);
    s.Frames(10);
    EXPECT_FLOAT_EQ(s.ScaleX(), 3);
    // No gestures: a pinch, a pan, a long press and a double tap set no target.
    s.Pinch(1.5f);
    s.Up(2, {790, 300});
    s.Up(1, {400, 300});
    s.Down(1, {100, 100});
    s.Move(1, {170, 100});
    s.Move(1, {180, 100});
    s.Up(1, {180, 100});
    s.Down(1, {640, 360});
    s.Frames(40);
    s.Move(1, {740, 360});
    s.Up(1, {740, 360});
    s.model->GetTransform().SetLocalScale(glm::vec3(3));
    s.Down(3, {500, 500});
    s.Up(3, {500, 500});
    s.Down(3, {500, 500});
    s.Up(3, {500, 500});
    EXPECT_EQ(s.gestures->TargetScale(), s.gestures->DefaultScale());
    EXPECT_EQ(s.gestures->TargetPosition(), s.gestures->DefaultPosition());
    EXPECT_FLOAT_EQ(std::abs(glm::dot(s.gestures->TargetRotation(), s.gestures->DefaultRotation())), 1);
    s.Frames(10);
    EXPECT_FLOAT_EQ(s.ScaleX(), 3);
    EXPECT_EQ(s.model->GetTransform().LocalPosition(), glm::vec3(0, 0, 2));
}

}  // namespace
