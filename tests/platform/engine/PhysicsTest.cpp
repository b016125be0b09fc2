/*
 * Casts rays at box colliders, first against a single box and then through the scene-wide query.
 * Boxes are placed by a helper and hits are compared by point or by object name. The scene tests
 * change one condition at a time, such as enabled state, activity or layer, and undo it where the
 * next check needs the box back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// The position is that of the object; the box lies around it, shifted by any centre set later.
BoxCollider& AddBox(Engine& e, const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1)) {
    auto& o = e.CreateObject(name);
    o.GetTransform().SetPosition(position);
    auto& box = o.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

// Gives the name of the nearest hit, or "-" for a miss, so hits and misses compare as plain
// strings.
std::string HitName(const Ray& ray, float maxDistance = Collider::Infinity,
                    int mask = LayerMask::DefaultRaycastLayers) {
    const auto hit = Physics::Raycast(ray, maxDistance, mask);
    return hit ? hit->collider->Name() : "-";
}

}  // namespace

TEST(BoxCollider, FindsWhereARayEntersItTurnedAndScaled) {
    TestEngine t;
    auto& box = AddBox(t.Engine(), "Box", {0, 0, 5}, {2, 2, 2});
    box.SetCenter({0, 0, -0.5f});
    // The scale also shrinks the centre offset: the middle is at 5 - 0.25 = 4.75, and half the
    // depth is 0.5.
    box.GetTransform().SetLocalScale({1, 1, 0.5f});  // 2 x 2 x 1 in the world, front face at z 4.25
    struct Case {
        std::string what;
        Ray ray;
        bool hits;
        glm::vec3 point;
        glm::vec3 normal;
    };
    const std::vector<Case> cases = {
        {"head-on", Ray({0, 0, 0}, {0, 0, 1}), true, {0, 0, 4.25f}, {0, 0, -1}},
        {"from the side", Ray({-5, 0.5f, 4.5f}, {1, 0, 0}), true, {-1, 0.5f, 4.5f}, {-1, 0, 0}},
        {"past its edge", Ray({1.01f, 0, 0}, {0, 0, 1}), false, {}, {}},
        {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), false, {}, {}},
        {"starting inside", Ray({0, 0, 4.5f}, {0, 0, 1}), false, {}, {}},
    };
    for (const auto& c : cases) {
        const auto hit = box.Raycast(c.ray);
        ASSERT_EQ(hit.has_value(), c.hits) << c.what;
        if (!hit) continue;
        EXPECT_NEAR(glm::length(hit->point - c.point), 0, 1e-4f) << c.what;
        EXPECT_NEAR(glm::length(hit->normal - c.normal), 0, 1e-4f) << c.what;
        // Holds because the ray directions have unit length; the side ray travels from x -5 to -1,
        // a distance of 4.
        EXPECT_NEAR(hit->distance, glm::length(c.point - c.ray.origin), 1e-4f) << c.what;
    }
    // Turned by 45 degrees about y: a ray along z meets the box's edge nearer than its face was.
    box.GetTransform().SetEulerAngles({0, 45, 0});
    const auto turned = box.Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(turned);
    // The ray now enters through the turned front face at about 5 - 0.75 * sqrt(2) = 3.94.
    EXPECT_LT(turned->point.z, 4.25f);
    // Turning about y leaves the height alone, so the top stays at 1.
    EXPECT_NEAR(box.GetBounds().Max().y, 1, 1e-5f);
}

TEST(Physics, RaycastTakesTheNearestCollidingOneThatTakesPart) {
    TestEngine t;
    auto& e = t.Engine();
    auto& near = AddBox(e, "Near", {0, 0, 3});
    auto& far = AddBox(e, "Far", {0, 0, 6});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(HitName(ray), "Near");
    EXPECT_EQ(HitName(ray, 2), "-");  // the near face is 2.5 away
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);

    near.SetEnabled(false);
    EXPECT_EQ(HitName(ray), "Far");
    near.SetEnabled(true);
    near.GameObject().SetActive(false);
    EXPECT_EQ(HitName(ray), "Far");
    near.GameObject().SetActive(true);

    near.GameObject().SetLayer(2);  // "Ignore Raycast": left out by default
    EXPECT_EQ(HitName(ray), "Far");
    EXPECT_EQ(HitName(ray, Collider::Infinity, LayerMask::Everything), "Near");
    far.GameObject().SetLayer(9);
    // Near is closer but on layer 2, outside the mask, so it does not block the ray.
    EXPECT_EQ(HitName(ray, Collider::Infinity, LayerMask::Bit(9)), "Far");
    EXPECT_EQ(HitName(ray, Collider::Infinity, LayerMask::Bit(8)), "-");

    e.Destroy(near.GameObject());
    t.Step();
    // The mask takes in all layers, so Near would be hit here if it were still in the scene.
    EXPECT_EQ(HitName(ray, Collider::Infinity, LayerMask::Everything), "Far");
}
