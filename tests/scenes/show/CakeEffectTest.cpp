/*
 * Sends cake effect signals straight onto the bus, without any button, and checks what the effect
 * view makes of them: flags and balloons that toggle, music with its animators, particle bursts
 * that remove themselves, and the layer and camera that draw them. EffectRig opens the editor
 * first and then finds, names and counts the burst objects. The burst templates come from the
 * engine's random source, so tests that depend on the choice seed it before firing. Burst
 * lifetimes are measured on the engine clock, which the tests advance themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Animator.h"
#include "engine/LayerMask.h"
#include "engine/Texture2D.h"
#include "media/helper/ScreenshotHelper.h"
#include "scenes/show/ShowTestScene.h"
#include "ui/SoundManager.h"
#include "ui/UIView.h"

namespace {

using namespace show_test;
using EffectType = signal::ShowCakeEffectSignal::EffectTYpe;
using S = signal::ShowCakeEffectSignal;

// The particle durations of the burst templates, by name.
const std::map<std::string, double> kDurations{
    {"Ribbon-0", 2.5}, {"Ribbon-1", 3.0}, {"PullGun-0", 1.5}, {"PullGun-1", 2.0}};

// Opening the editor clears the effects, so the rig opens it and lets it settle before a test
// fires anything.
struct EffectRig {
    ShowTestScene scene;
    EffectRig() {
        scene.bus->Fire<signal::OpenCakeEditorSignal>();
        scene.Seconds(0.5);
    }
    CakeEffectView& View() { return scene.Get<CakeEffectView>(kEffect); }
    // The signal is handled before this returns: the flag tests look at the view without advancing
    // a frame, and the test of bad types expects the exception to come out of this call.
    void Fire(S s) { scene.bus->Fire(s); }
    engine::SceneObject& Place(const char* name) {
        return scene.Find(std::string("ARCamera/CakeEffectCamera/") + name);
    }
    // Counts over the whole scene rather than the three burst places, so an object left behind
    // elsewhere under a root shows up too.
    int Count() {
        int n = 0;
        for (auto* root : scene.E().Scenes().GetSceneByName(kSceneName)->RootObjects())
            n += static_cast<int>(root->Descendants(true, true).size());
        return n;
    }
    // The bursts under the places (left popper, then right).
    std::vector<engine::SceneObject*> BurstObjects() {
        // Children already marked for destruction are skipped, because an ended burst can still
        // hang under its place for a moment.
        std::vector<engine::SceneObject*> out;
        for (const char* place : {"Ribbon", "PullGunL", "PullGunR"})
            for (auto* child : Place(place).Children())
                if (!child->IsDestroyPending()) out.push_back(child);
        return out;
    }
    std::vector<std::string> Bursts() {
        std::vector<std::string> names;
        for (auto* o : BurstObjects()) names.push_back(o->Name());
        return names;
    }
    // Reads each object's own active flag, so a hidden parent doesn't change the result.
    static std::vector<bool> Shown(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
        std::vector<bool> out;
        for (const auto& o : objects) out.push_back(o->ActiveSelf());
        return out;
    }
};

TEST(CakeEffect, EachFlagAndBalloonButtonTogglesItsOwnAndAtMostOneOfEachShows) {
    struct Case {
        std::string name;
        std::vector<S> signals;
        std::vector<bool> flags;
        std::vector<bool> balloons;
    };
    // Each kind has one slot: a new index replaces the one shown, and the same index again clears
    // it. Balloon 1, 0, 0 shows balloon 1, then balloon 0, then none. Flags and balloons don't
    // affect each other, while None clears both.
    const std::vector<Case> cases{
        {"flag 0", {{EffectType::Flag, 0}}, {true, false}, {false, false}},
        {"flag 0 twice", {{EffectType::Flag, 0}, {EffectType::Flag, 0}}, {false, false}, {false, false}},
        {"flag 0 then flag 1", {{EffectType::Flag, 0}, {EffectType::Flag, 1}}, {false, true}, {false, false}},
        {"balloon 1 then 0 then 0",
         {{EffectType::Balloon, 1}, {EffectType::Balloon, 0}, {EffectType::Balloon, 0}},
         {false, false},
         {false, false}},
        {"a flag and a balloon",
         {{EffectType::Flag, 1}, {EffectType::Balloon, 0}},
         {false, true},
         {true, false}},
        {"reset",
         {{EffectType::Flag, 1}, {EffectType::Balloon, 1}, {EffectType::None, 0}},
         {false, false},
         {false, false}},
        {"a flag out of range changes nothing",
         {{EffectType::Flag, 0}, {EffectType::Flag, 2}},
         {true, false},
         {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRig rig;
        for (const auto& s : c.signals) rig.Fire(s);
        EXPECT_EQ(EffectRig::Shown(rig.View().flags), c.flags);
        EXPECT_EQ(EffectRig::Shown(rig.View().balloons), c.balloons);
    }
}

TEST(CakeEffect, TheMusicTogglesWithItsAnimations) {
    struct Case {
        std::string name;
        std::vector<S> signals;
        bool plays;
        const char* state;  // of every music object's animator
    };
    // Index 0 toggles the music and index 1 stops it without ever starting it, so a stop while
    // silent stays silent.
    const std::vector<Case> cases{
        {"on", {{EffectType::Music, 0}}, true, "Play"},
        {"on, off", {{EffectType::Music, 0}, {EffectType::Music, 0}}, false, "Idle"},
        {"on, stop", {{EffectType::Music, 0}, {EffectType::Music, 1}}, false, "Idle"},
        {"stop while off", {{EffectType::Music, 1}}, false, "Idle"},
        // An "Exit" left over from a stop while silent must not end the next music at once.
        {"stop while off, on", {{EffectType::Music, 1}, {EffectType::Music, 0}}, true, "Play"},
        {"on, reset", {{EffectType::Music, 0}, {EffectType::None, 0}}, false, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRig rig;
        for (const auto& s : c.signals) {
            rig.Fire(s);
            // The frames in between let the animators act on one signal before the next arrives.
            rig.scene.t.Step(2);
        }
        // One second gives the animators time to finish their transitions, so the state read below
        // is the one they settle in.
        rig.scene.Seconds(1);
        EXPECT_EQ(ui::SoundManager::Instance().IsPlaying("Effect", "Birthday"), c.plays);
        EXPECT_EQ(rig.View().HasMusic(), c.plays);
        // Without the size check an empty list would skip the loop and pass.
        ASSERT_EQ(rig.View().musics.size(), 2u);
        for (const auto& music : rig.View().musics)
            EXPECT_TRUE(
                music->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.state));
    }
}

// Every burst is gone after its own particle duration, and many leave nothing behind.
TEST(CakeEffect, BurstsEndAfterTheirParticleDurationLeavingNothing) {
    EffectRig rig;
    // Taken before the first burst, as the number to return to at the end.
    const int before = rig.Count();
    // With a fixed seed the mix of templates, and so the durations below, is the same in each run.
    rig.scene.E().Random().Seed(3);
    // Instance ids already noted. BurstObjects also returns bursts from earlier rounds that are
    // still alive, and those must keep their first time.
    std::set<int> seen;
    std::vector<std::pair<std::string, double>> bursts;  // name, time made
    for (int i = 0; i < 6; ++i) {
        rig.Fire({i % 2 == 0 ? EffectType::Ribbon : EffectType::PullGun, 0});
        for (auto* o : rig.BurstObjects())
            if (seen.insert(o->InstanceId()).second) bursts.emplace_back(o->Name(), rig.scene.Now());
        // Ten frames between rounds give the bursts different ages, so they fall due at different
        // moments.
        rig.scene.t.Step(10);
    }
    ASSERT_EQ(bursts.size(), 9u);  // three ribbons, three pairs of poppers
    std::set<std::string> kinds;
    for (const auto& [name, at] : bursts) kinds.insert(name);
    EXPECT_GE(kinds.size(), 2u);
    // Walk the clock and check each burst is alive until its duration and gone just after.
    const double start = rig.scene.Now();
    // The walk of 3.5 s outlasts the longest duration, 3.0 s, counted from a time after the last
    // burst was made.
    while (rig.scene.Now() < start + 3.5) {
        rig.scene.t.Step();
        const double now = rig.scene.Now();
        // A multiset, because names repeat: both poppers of a pair have the same name and each
        // must be counted. It is also sorted, as std::includes requires.
        std::multiset<std::string> alive;
        for (const auto& name : rig.Bursts()) alive.insert(name);
        std::multiset<std::string> expected;
        // The margin of 0.02 s allows for the clock moving in frames. A PullGun-0 made at time t
        // must be present before t + 1.48 and gone from t + 1.52; in between, either is accepted.
        for (const auto& [name, at] : bursts)
            if (now < at + kDurations.at(name) - 0.02) expected.insert(name);
        std::multiset<std::string> surely;
        for (const auto& [name, at] : bursts)
            if (now < at + kDurations.at(name) + 0.02) surely.insert(name);
        // Alive: at least those not yet due, at most those not yet past due.
        EXPECT_TRUE(std::includes(alive.begin(), alive.end(), expected.begin(), expected.end())) << now;
        EXPECT_TRUE(std::includes(surely.begin(), surely.end(), alive.begin(), alive.end())) << now;
    }
    // One more frame lets objects marked for destruction leave the scene before the full count.
    rig.scene.t.Step();
    EXPECT_TRUE(rig.Bursts().empty());
    EXPECT_EQ(rig.Count(), before);
}

TEST(CakeEffect, TheTemplatesAreChosenByTheEnginesRandomSourceReproducibly) {
    // Each call builds a new rig and seeds it after the opening, so random numbers drawn while
    // opening can't shift the sequence and just the seed differs between calls.
    auto draw = [](std::uint64_t seed) {
        EffectRig rig;
        rig.scene.E().Random().Seed(seed);
        std::vector<std::string> names;
        for (int i = 0; i < 12; ++i) {
            // Rounds 0, 3, 6 and 9 fire the poppers and the other eight a ribbon, so both kinds
            // are drawn several times.
            rig.Fire({i % 3 == 0 ? EffectType::PullGun : EffectType::Ribbon, 0});
            // The one burst (or pair) made now; the earlier ones are gone.
            const auto made = rig.Bursts();
            // Longer than the longest burst, 3.0 s, so the next round sees just its own.
            rig.scene.Seconds(3.2);
            // An expectation, because a googletest ASSERT returns void and can't be used in a
            // lambda that returns a value.
            EXPECT_FALSE(made.empty());
            if (!made.empty()) names.push_back(made.front());
            if (made.size() == 2) {
                EXPECT_EQ(made[0], made[1]);  // both poppers of one template
            }
        }
        return names;
    };
    const auto a = draw(11);
    EXPECT_EQ(draw(11), a);
    std::set<std::string> kinds(a.begin(), a.end());
    EXPECT_EQ(kinds.size(), 4u) << "both templates of each kind come up";
    // Twelve draws between two templates give 4096 possible sequences, so two seeds are unlikely
    // to agree. Both seeds are fixed, so the outcome doesn't vary between runs.
    EXPECT_NE(draw(12), a);
}

TEST(CakeEffect, BurstsAreOnTheCakeEffectLayerDrawnByTheirOwnCamera) {
    EffectRig rig;
    const int layer = engine::LayerMask::NameToLayer("CakeEffect");
    ASSERT_GE(layer, 8);
    rig.Fire({EffectType::Ribbon, 0});
    rig.Fire({EffectType::PullGun, 0});
    // Shows that the loops found something to check. One ribbon and two poppers are three objects,
    // so more than three means that objects below them were checked as well.
    int objects = 0;
    for (const char* place : {"Ribbon", "PullGunL", "PullGunR"})
        for (auto* burst : rig.Place(place).Children())
            for (auto* o : burst->Descendants(true, true)) {
                ++objects;
                EXPECT_EQ(o->Layer(), layer) << o->Name();
            }
    EXPECT_GT(objects, 3);
    auto& camera = rig.scene.Get<engine::Camera>("ARCamera/CakeEffectCamera");
    auto& arCamera = rig.scene.Get<engine::Camera>("ARCamera");
    // The effect camera draws this layer and nothing else, and the AR camera leaves it out, so a
    // burst isn't drawn twice. The greater depth draws it later, and clearing depth alone keeps
    // the camera image underneath.
    EXPECT_EQ(camera.CullingMask(), engine::LayerMask::Bit(layer));
    EXPECT_FALSE(engine::LayerMask::Contains(arCamera.CullingMask(), layer));
    EXPECT_GT(camera.Depth(), arCamera.Depth());
    EXPECT_EQ(camera.ClearFlags(), engine::CameraClearFlags::Depth);
}

// On the screen the confetti shows over the camera image, drawn by the effect camera alone: the
// burst adds coloured pixels to what the screen showed before it (the camera image here is grey).
TEST(CakeEffect, TheConfettiShowsOnTheScreenThroughTheEffectCamera) {
    // The second run, with the effect camera off, is the control: the same burst must then leave
    // the picture unchanged.
    for (const bool effectCamera : {true, false}) {
        SCOPED_TRACE(effectCamera);
        EffectRig rig;
        rig.scene.Get<engine::Camera>("ARCamera/CakeEffectCamera").SetEnabled(effectCamera);
        // Takes a screenshot and counts its coloured pixels. The callback writes to a local
        // variable, so the frame stepped here must deliver the picture before the lambda returns.
        const auto coloured = [&rig] {
            std::shared_ptr<engine::Texture2D> shot;
            vexo::helper::ScreenshotHelper::TakeScreenshot(
                [&](std::shared_ptr<engine::Texture2D> t) { shot = t; });
            rig.scene.t.Step();
            EXPECT_TRUE(shot);
            if (!shot) return 0;
            int count = 0;
            for (const auto& p : shot->GetPixels32()) {
                // Colour is the spread between the strongest and weakest channel: (200, 60, 60)
                // has 140 and counts, while a grey such as (128, 128, 128) has 0.
                const int hi = std::max({p.r, p.g, p.b});
                const int lo = std::min({p.r, p.g, p.b});
                count += hi - lo > 100 ? 1 : 0;
            }
            engine::DestroyAsset(*shot);
            return count;
        };
        rig.scene.Seconds(0.5);
        const int before = coloured();
        rig.Fire({EffectType::Ribbon, 0});
        rig.scene.Seconds(0.5);
        const int after = coloured();
        if (effectCamera)
            EXPECT_GT(after - before, 200);
        else
            EXPECT_EQ(after, before);
    }
}

TEST(CakeEffect, AnEffectTypeOutsideTheEnumerationIsAnError) {
    EffectRig rig;
    for (const int type : {6, -1, 42}) {
        SCOPED_TRACE(type);
        // The error must travel through the bus to whoever fired the signal. The cast is needed
        // because the values are plain integers.
        EXPECT_THROW(rig.Fire({static_cast<EffectType>(type), 0}), std::out_of_range);
    }
}

}  // namespace
