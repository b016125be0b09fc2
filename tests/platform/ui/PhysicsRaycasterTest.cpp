#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/LayerMask.h"
#include "ui/IPointerHandler.h"
#include "ui/PhysicsRaycaster.h"
#include "ui/Raycaster.h"

using ui_test::UiTestScene;

namespace {

class ClickProbe : public engine::Component, public ui::IPointerHandler {
public:
    ClickProbe(engine::SceneObject& o, std::vector<std::string>& log) : Component(o), _log(log) {}
    void OnPointerClick(const ui::PointerEventData& d) override {
        _log.push_back(Name() + " click on " + (d.target ? d.target->Name() : "-"));
    }

private:
    std::vector<std::string>& _log;
};

// A 1280 x 720 screen with a perspective camera at the origin looking along +z, carrying a
// physics raycaster, and a model 2 units ahead whose part "Body" has a box collider.
struct WorldScene : UiTestScene {
    engine::Camera* camera;
    ui::PhysicsRaycaster* raycaster;
    engine::SceneObject* model;
    engine::BoxCollider* body;
    WorldScene() : UiTestScene() {
        E().GetScreen().SetSize(1280, 720);
        auto& cam = E().CreateObject("Camera");
        camera = &cam.AddComponent<engine::Camera>();
        raycaster = &cam.AddComponent<ui::PhysicsRaycaster>();
        model = &E().CreateObject("Model");
        model->GetTransform().SetPosition({0, 0, 2});
        auto& part = model->CreateChild("Body");
        body = &part.AddComponent<engine::BoxCollider>();
        body->SetSize({0.5f, 0.5f, 0.5f});
        t.Step();
    }
    std::string Hit(glm::vec2 p) {
        auto* hit = ui::Raycaster::Raycast(E(), p);
        return hit ? hit->Name() : "-";
    }
};

}  // namespace

TEST(PhysicsRaycaster, ATapReachesTheModelUnderIt) {
    WorldScene s;
    std::vector<std::string> log;
    s.model->AddComponent<ClickProbe>(log);
    const glm::vec2 centre{640, 360};
    s.PointerTap(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Model click on Body"}));

    // Beside the model, nothing is hit.
    EXPECT_EQ(s.Hit({100, 100}), "-");
    EXPECT_EQ(s.Hit(centre), "Body");
    // A UI element over it takes the pointer.
    UiTestScene::AddButton(*s.canvas, "Button", {600, 320, 80, 80});
    EXPECT_EQ(s.Hit(centre), "Button");
}

TEST(PhysicsRaycaster, AsksOnlyWhatItsCameraSeesAndItsMaskAllows) {
    WorldScene s;
    const glm::vec2 centre{640, 360};
    struct Case {
        std::string what;
        int cullingMask;
        int eventMask;
        bool colliderOn;
        bool raycasterOn;
        std::string hit;
    };
    const int layer = 9;
    s.body->GameObject().SetLayer(layer);
    const std::vector<Case> cases = {
        {"everything", engine::LayerMask::Everything, engine::LayerMask::Everything, true, true, "Body"},
        {"not culled by the camera", ~engine::LayerMask::Bit(layer), engine::LayerMask::Everything, true,
         true, "-"},
        {"outside the event mask", engine::LayerMask::Everything, engine::LayerMask::Bit(8), true, true, "-"},
        {"collider off", engine::LayerMask::Everything, engine::LayerMask::Everything, false, true, "-"},
        {"raycaster off", engine::LayerMask::Everything, engine::LayerMask::Everything, true, false, "-"},
    };
    for (const auto& c : cases) {
        s.camera->SetCullingMask(c.cullingMask);
        s.raycaster->SetEventMask(c.eventMask);
        s.body->SetEnabled(c.colliderOn);
        s.raycaster->SetEnabled(c.raycasterOn);
        EXPECT_EQ(s.Hit(centre), c.hit) << c.what;
    }
    // Beyond the camera's far plane.
    s.raycaster->SetEnabled(true);
    s.body->SetEnabled(true);
    s.camera->SetCullingMask(engine::LayerMask::Everything);
    s.raycaster->SetEventMask(engine::LayerMask::Everything);
    s.camera->SetFarClipPlane(1.5f);
    EXPECT_EQ(s.Hit(centre), "-");
}
