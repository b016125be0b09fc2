#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "scenes/home/component/PointerBehaviour.h"
#include "support/TestEngine.h"

using vexo::scene::home::component::PointerBehaviour;

namespace {

// The shortest signed difference, in (-180, 180].
float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The pointer's angle about its local z axis.
float Angle(const engine::SceneObject& o) {
    const glm::vec3 x = o.GetTransform().LocalRotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::atan2(x.y, x.x));
}

TEST(PointerBehaviour, StartsAtNoneAndTurnsTheShorterWayToEachTarget) {
    struct Case {
        const char* name;
        std::function<void(PointerBehaviour&)> call;
        float to;
    };
    const Case cases[] = {
        {"login", [](PointerBehaviour& p) { p.SetPointerToLogin(); }, 90},
        {"guide", [](PointerBehaviour& p) { p.SetPointerToGuide(); }, 45},
        {"language (half a turn either way)", [](PointerBehaviour& p) { p.SetPointerToLanguage(); }, 0},
        {"none", [](PointerBehaviour& p) { p.SetPointerToNone(); }, 180},
        {"custom",
         [](PointerBehaviour& p) {
             p.loginAngle = -90;
             p.SetPointerToLogin();
         },
         270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEngine t;
        auto& object = t->CreateObject("Pointer");
        auto& pointer = object.AddComponent<PointerBehaviour>();
        t.Step();
        EXPECT_NEAR(Wrap(Angle(object) - 180), 0, 1e-3);

        c.call(pointer);
        const float start = Wrap(180 - c.to);  // the offset from the target at the start
        float least = std::abs(start), most = 0;
        for (int i = 0; i < 12; ++i) {  // the turn's 0.2 s
            t.Step();
            // The offset from the target, counted positive on the side the turn starts from.
            const float off = start >= 0 ? Wrap(Angle(object) - c.to) : -Wrap(Angle(object) - c.to);
            least = std::min(least, off);
            most = std::max(most, off);
        }
        EXPECT_NEAR(Wrap(Angle(object) - c.to), 0, 1e-2);
        if (std::abs(start) > 0 && std::abs(start) < 180) {
            // Never the long way round; a slight overshoot past the target before settling.
            EXPECT_LE(most, std::abs(start) + 1e-2f);
            EXPECT_LT(least, -0.5f);
            EXPECT_GT(least, -0.2f * std::abs(start));
        }
    }
}

}  // namespace
