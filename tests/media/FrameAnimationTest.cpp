#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "media/common/animation/Animation2D.h"
#include "media/common/animation/Animation2DManager.h"
#include "media/common/animation/AnimationImage.h"
#include "media/common/animation/AnimationUi.h"
#include "media/common/animation/AnimationUiManager.h"
#include "support/TestEngine.h"
#include "ui/Image.h"

using namespace vexo::common;

namespace {

std::vector<std::shared_ptr<engine::Sprite>> Frames(int count) {
    auto texture = engine::Texture2D::Create(count, 1);
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    for (int i = 0; i < count; ++i) {
        auto sprite = engine::Sprite::Create(texture, {static_cast<float>(i), 0, 1, 1});
        sprite->SetName("f" + std::to_string(i));
        frames.push_back(sprite);
    }
    return frames;
}

// An object with a UI image and an animator of five frames (startIn 0, speed 0.125: times that
// binary fractions hold exactly, so the steps fall on the frames), started.
template <typename TAnimation>
struct AnimationScene {
    AnimationScene() {
        auto& o = t->CreateObject("Animated");
        image = &o.AddComponent<ui::Image>();
        animation = &o.AddComponent<TAnimation>();
        animation->frames = Frames(5);
        animation->startIn = 0;
        animation->speed = 0.125f;
        t.Step();
    }
    // One frame of 0.125 s: one step of the timer.
    void StepFrame() { t->Step(0.125); }
    // The frame index after each of `n` steps.
    std::vector<int> Ids(int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) {
            StepFrame();
            ids.push_back(animation->Id());
        }
        return ids;
    }

    testing_support::TestEngine t;
    ui::Image* image = nullptr;
    TAnimation* animation = nullptr;
};

}  // namespace

TEST(FrameAnimation, StepsThroughTheFramesOnceOrInALoop) {
    struct Case {
        std::string name;
        bool reverse, loop;
        std::vector<int> ids;       // after each step
        std::vector<bool> playing;  // after each step
    };
    const std::vector<Case> cases = {
        {"forward once", false, false, {1, 2, 3, 4, 4, 4}, {true, true, true, true, false, false}},
        {"forward looped", false, true, {1, 2, 3, 4, 0, 1, 2}, {true, true, true, true, true, true, true}},
        {"back and forth once",
         true,
         false,
         {1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 0},
         {true, true, true, true, true, true, true, true, true, false, false}},
        {"back and forth looped",
         true,
         true,
         {1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1, 2},
         std::vector<bool>(12, true)},
    };
    for (const auto& c : cases) {
        AnimationScene<AnimationUi> s;
        s.animation->Play(c.reverse, c.loop, true);
        EXPECT_FALSE(s.animation->IsPlaying()) << c.name << ": not before the first step";
        std::vector<int> ids;
        std::vector<bool> playing;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            s.StepFrame();
            ids.push_back(s.animation->Id());
            playing.push_back(s.animation->IsPlaying());
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(playing, c.playing) << c.name;
    }
}

TEST(FrameAnimation, ShowsTheCurrentFrameAndKeepsTheLastOne) {
    AnimationScene<AnimationUi> s;
    s.animation->Play(false, false, true);
    std::set<std::string> shown;
    for (int i = 0; i < 10; ++i) {
        s.StepFrame();
        shown.insert(s.image->SpriteName());
    }
    // A first run never shows frame 0: its first step already moves on.
    EXPECT_EQ(shown, (std::set<std::string>{"", "f1", "f2", "f3", "f4"}));
    EXPECT_EQ(s.image->Sprite(), s.animation->frames[4]);
    EXPECT_FALSE(s.animation->IsPlaying());
}

TEST(FrameAnimation, FirstStepAfterStartInThenEverySpeed) {
    AnimationScene<AnimationImage> s;
    s.animation->startIn = 0.25f;
    s.animation->Play(false, true, true);
    std::vector<int> ids;
    for (int i = 0; i < 10; ++i) {
        s.t->Step(0.0625);
        ids.push_back(s.animation->Id());
    }
    // Steps at 0.25, 0.375, 0.5 and 0.625 s.
    EXPECT_EQ(ids, (std::vector<int>{0, 0, 0, 1, 1, 2, 2, 3, 3, 4}));
}

TEST(FrameAnimation, StepsFallOnTheirTimesAtSixtyFramesASecond) {
    // Five frames, forward, once, startIn 0, started by itself, at 60 fps. Each step falls in the
    // first frame at or after its time (0.1 s is six frames; 0.125 s lies between frames), and
    // lateness is not carried on to the next step.
    struct Case {
        float speed;
        std::vector<double> steps;  // seconds after the first step, of the steps to frames 1 to 4
        double ends;                // seconds after the first step, of the step that ends the run
    };
    const Case cases[] = {
        {0.1f, {0, 0.1, 0.2, 0.3}, 0.4},
        {0.125f, {0, 8 / 60.0, 15 / 60.0, 23 / 60.0}, 30 / 60.0},
    };
    for (const Case& c : cases) {
        testing_support::TestEngine t;
        auto& o = t->CreateObject("Auto");
        o.AddComponent<ui::Image>();
        auto& animation = o.AddComponent<AnimationUi>();
        animation.frames = Frames(5);
        animation.startIn = 0;
        animation.speed = c.speed;
        animation.automaticallyStart = true;
        animation.autoStartReverse = false;
        animation.autoStartLoop = false;
        std::vector<double> steps;
        double first = -1, ends = -1;
        int id = 0;
        for (int frame = 0; frame < 60 && ends < 0; ++frame) {
            t.Step();
            const double now = t->GetTime().time();
            if (animation.Id() != id) {
                id = animation.Id();
                if (first < 0) first = now;
                steps.push_back(now - first);
            } else if (first >= 0 && !animation.IsPlaying()) {
                ends = now - first;
            }
        }
        ASSERT_EQ(steps.size(), c.steps.size()) << c.speed;
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], c.steps[i], 1e-9) << c.speed << " step to frame " << i + 1;
        EXPECT_NEAR(ends, c.ends, 1e-9) << c.speed;
        EXPECT_EQ(animation.Id(), 4) << c.speed;
    }
}

TEST(FrameAnimation, RestartAndPauseResume) {
    AnimationScene<AnimationUi> s;
    // A restart in the backward half goes back to frame 0, going forward.
    s.animation->Play(true, false, true);
    EXPECT_EQ(s.Ids(6), (std::vector<int>{1, 2, 3, 4, 4, 3}));
    EXPECT_TRUE(s.animation->Reversing());
    s.animation->Play(true, false, true);
    EXPECT_FALSE(s.animation->Reversing());
    EXPECT_EQ(s.Ids(2), (std::vector<int>{1, 2}));

    // Paused: the frame is kept and it is not playing; resumed: it goes on from there.
    s.animation->Pause();
    EXPECT_EQ(s.Ids(3), (std::vector<int>{2, 2, 2}));
    EXPECT_FALSE(s.animation->IsPlaying());
    EXPECT_EQ(s.image->SpriteName(), "f2");
    s.animation->Resume();
    EXPECT_EQ(s.Ids(2), (std::vector<int>{3, 4}));
    EXPECT_TRUE(s.animation->IsPlaying());

    // Play without restart keeps the frame.
    s.animation->Play(false, true, false);
    EXPECT_EQ(s.Ids(2), (std::vector<int>{0, 1}));
}

TEST(FrameAnimation, StartsByItselfWhenAsked) {
    testing_support::TestEngine t;
    auto& o = t->CreateObject("Auto");
    auto& image = o.AddComponent<ui::Image>();
    auto& animation = o.AddComponent<AnimationImage>();
    animation.frames = Frames(3);
    animation.speed = 0.125f;
    animation.automaticallyStart = true;
    animation.autoStartReverse = true;
    animation.autoStartLoop = false;
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) {
        t->Step(0.125);
        ids.push_back(animation.Id());
    }
    // Started in the first frame, whose timers take the first step: back and forth once over
    // three frames, ended by the sixth step.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 2, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(image.SpriteName(), "f0");
}

TEST(FrameAnimation, Animation2DDrawsOnTheSpriteRenderer) {
    testing_support::TestEngine t;
    auto& o = t->CreateObject("Sprite");
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    auto& animation = o.AddComponent<Animation2D>();
    animation.frames = Frames(3);
    animation.speed = 0.125f;
    t.Step();
    animation.Play(false, false, true);
    for (int i = 0; i < 3; ++i) t->Step(0.125);
    EXPECT_EQ(renderer.Sprite(), animation.frames[2]);
    EXPECT_EQ(renderer.DebugState(), "sprite=\"f2\"");
}

TEST(FrameAnimationManager, DrivesItsAnimatorsByName) {
    testing_support::TestEngine t;
    auto& o = t->CreateObject("Character");
    o.AddComponent<engine::SpriteRenderer>();
    auto& walk = o.AddComponent<Animation2D>();
    auto& jump = o.AddComponent<Animation2D>();
    auto& manager = o.AddComponent<Animation2DManager>();
    for (auto* a : {&walk, &jump}) {
        a->frames = Frames(4);
        a->speed = 0.125f;
    }
    walk.animationName = "walk";
    jump.animationName = "jump";
    t.Step();
    ASSERT_EQ(manager.animations.size(), 2u);

    manager.Play("walk", false, true, true);
    EXPECT_FALSE(manager.isPlaying("walk"));
    t->Step(0.125);
    EXPECT_TRUE(manager.isPlaying("walk"));
    EXPECT_FALSE(manager.isPlaying("jump"));
    EXPECT_EQ(walk.Id(), 1);
    EXPECT_EQ(jump.Id(), 0);

    // Names are exact; one that nobody carries does nothing.
    manager.Play("Walk", false, true, true);
    manager.Play("none", false, true, true);
    manager.Pause("none");
    EXPECT_FALSE(manager.isPlaying("Walk"));
    EXPECT_FALSE(manager.isPlaying("none"));
    t->Step(0.125);
    EXPECT_EQ(walk.Id(), 2);
    EXPECT_FALSE(jump.IsPlaying());

    manager.Pause("walk");
    t->Step(0.125);
    EXPECT_FALSE(manager.isPlaying("walk"));
    EXPECT_EQ(walk.Id(), 2);
    manager.Resume("walk");
    t->Step(0.125);
    EXPECT_TRUE(manager.isPlaying("walk"));
    EXPECT_EQ(walk.Id(), 3);

    // With two of the same name, the first in component order answers.
    jump.animationName = "walk";
    EXPECT_TRUE(manager.isPlaying("walk"));
    walk.animationName = "other";
    EXPECT_FALSE(manager.isPlaying("walk"));
}

TEST(FrameAnimationManager, UiManagerDrivesOnlyUiAnimators) {
    testing_support::TestEngine t;
    auto& o = t->CreateObject("Badge");
    o.AddComponent<ui::Image>();
    auto& ui = o.AddComponent<AnimationUi>();
    auto& plain = o.AddComponent<AnimationImage>();
    auto& manager = o.AddComponent<AnimationUiManager>();
    for (FrameAnimation* a : {static_cast<FrameAnimation*>(&ui), static_cast<FrameAnimation*>(&plain)}) {
        a->frames = Frames(3);
        a->speed = 0.125f;
        a->animationName = "glow";
    }
    t.Step();
    ASSERT_EQ(manager.animations.size(), 1u);
    manager.Play("glow", false, false, true);
    t->Step(0.125);
    EXPECT_EQ(ui.Id(), 1);
    EXPECT_EQ(plain.Id(), 0);
    EXPECT_FALSE(plain.IsPlaying());
}
