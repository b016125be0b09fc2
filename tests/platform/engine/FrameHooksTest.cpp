#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

using Journal = std::vector<std::string>;

// A component that counts its frees and may act when destroyed.
class Counted : public Component {
public:
    Counted(SceneObject& o, int& freed, std::function<void()> onDestroy = {})
        : Component(o), _freed(freed), _onDestroy(std::move(onDestroy)) {}
    ~Counted() override { ++_freed; }
    void OnDestroy() override {
        if (_onDestroy) _onDestroy();
    }

private:
    int& _freed;
    std::function<void()> _onDestroy;
};

// No per-frame hooks of its own.
class Quiet : public Component {
public:
    Quiet(SceneObject& o, Journal& j) : Component(o), _j(j) {}
    void Start() override { _j.push_back(Name() + ".Start"); }

protected:
    Journal& _j;
};

class Updating : public Quiet {
public:
    using Quiet::Quiet;
    void Update() override { _j.push_back(Name() + ".Update"); }
};

class LateUpdating : public Quiet {
public:
    using Quiet::Quiet;
    void LateUpdate() override { _j.push_back(Name() + ".LateUpdate"); }
};

// Gets its Update from the class between it and Quiet.
class UpdatingLeaf : public Updating {
public:
    using Updating::Updating;
};

// Overrides privately: a name not reachable from outside still counts.
class PrivatelyUpdating : public Quiet {
public:
    using Quiet::Quiet;

private:
    void Update() override { _j.push_back(Name() + ".Update"); }
    void LateUpdate() override { _j.push_back(Name() + ".LateUpdate"); }
};

// Destroys `victim` from its Update, in the middle of the frame.
class Destroyer : public Component {
public:
    Destroyer(SceneObject& o, SceneObject*& victim) : Component(o), _victim(victim) {}
    void Update() override {
        if (_victim) Engine::Current().Destroy(*_victim);
        _victim = nullptr;
    }

private:
    SceneObject*& _victim;
};

}  // namespace

TEST(FrameHooks, UpdateAndLateUpdateReachEveryClassThatHasThemInRegistrationOrder) {
    Journal j;
    TestEngine t;
    auto& e = t.Engine();
    e.CreateObject("Quiet").AddComponent<Quiet>(j);
    e.CreateObject("Late").AddComponent<LateUpdating>(j);
    e.CreateObject("Leaf").AddComponent<UpdatingLeaf>(j);
    e.CreateObject("Private").AddComponent<PrivatelyUpdating>(j);
    auto& plain = e.CreateObject("Plain").AddComponent<Updating>(j);
    e.Step();
    const Journal first{"Quiet.Start",     "Late.Start",        "Leaf.Start",     "Private.Start",
                        "Plain.Start",     "Leaf.Update",       "Private.Update", "Plain.Update",
                        "Late.LateUpdate", "Private.LateUpdate"};
    EXPECT_EQ(j, first);
    j.clear();
    // A component added later joins after the others; a disabled one sits out.
    e.CreateObject("Later").AddComponent<Updating>(j);
    plain.SetEnabled(false);
    e.Step();
    const Journal second{"Later.Start",  "Leaf.Update",     "Private.Update",
                         "Later.Update", "Late.LateUpdate", "Private.LateUpdate"};
    EXPECT_EQ(j, second);
}

TEST(FrameHooks, WhatIsDestroyedInAFrameIsFreedAtItsEndWhereverItIs) {
    TestEngine t;
    auto& e = t.Engine();
    int freed = 0;
    auto& root = e.CreateObject("Root");
    auto& branch = root.CreateChild("Branch");
    auto& leaf = branch.CreateChild("Leaf");
    leaf.AddComponent<Counted>(freed);
    auto& keeper = root.CreateChild("Keeper");
    auto& lone = keeper.AddComponent<Counted>(freed);
    SceneObject* victim = &leaf;
    e.CreateObject("Destroyer").AddComponent<Destroyer>(victim);
    e.Step();  // the leaf goes mid-frame, from an Update
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(branch.ChildCount(), 0);

    // A frame without teardowns frees nothing.
    e.Step();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(root.ChildCount(), 2);

    // A component alone; then an object whose parent moves to another root while it is torn
    // down.
    e.Destroy(lone);
    e.Step();
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(keeper.GetComponent<Counted>(), nullptr);
    auto& other = e.CreateObject("Other");
    auto& deep = branch.CreateChild("Deep");
    deep.AddComponent<Counted>(freed, [&] { branch.SetParent(&other); });
    victim = &deep;
    e.Step();
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(branch.ChildCount(), 0);
    EXPECT_EQ(root.ChildCount(), 1);

    // A root.
    int rootFreed = 0;
    auto& shortLived = e.CreateObject("Short");
    shortLived.AddComponent<Counted>(rootFreed);
    Scene& scene = shortLived.GetScene();
    const auto roots = scene.RootObjects().size();
    e.Destroy(shortLived);
    e.Step();
    EXPECT_EQ(rootFreed, 1);
    EXPECT_EQ(scene.RootObjects().size(), roots - 1);
}
