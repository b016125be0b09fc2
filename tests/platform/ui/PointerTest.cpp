#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "ui/CanvasGroup.h"
#include "ui/IPointerHandler.h"
#include "ui/PopupDatabase.h"
#include "ui/Raycaster.h"
#include "ui/UIPopup.h"

using namespace ui;
using ui_test::UiTestScene;

namespace {

// Notes every pointer event it receives.
class PointerProbe : public engine::Component, public IPointerHandler {
public:
    PointerProbe(engine::SceneObject& o, std::vector<std::string>& log, bool drags)
        : Component(o), _log(log), _drags(drags) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData& d) override { Note(d.dragging ? "click(dragged)" : "click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(const PointerEventData& d) override {
        Note("drag " + std::to_string(int(d.position.x)) + " delta " + std::to_string(int(d.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { Note("end-drag"); }
    bool WantsDrag() const override { return _drags; }

private:
    void Note(const std::string& what) { _log.push_back(Name() + " " + what); }
    std::vector<std::string>& _log;
    bool _drags;
};

std::string HitName(UiTestScene& s, glm::vec2 p) {
    auto* hit = Raycaster::Raycast(s.E(), p);
    return hit ? hit->Name() : "-";
}

}  // namespace

TEST(Raycaster, PicksTheTopMostTarget) {
    UiTestScene s;
    auto& e = s.E();
    // Scene canvas (order 0): a background, a panel over it with a child, an overlapping later
    // sibling, a see-through label, a group the pointer passes through, an inactive cover.
    auto& back = UiTestScene::AddRect(*s.canvas, "Back", {0, 0, 1280, 720});
    back.AddComponent<Image>();
    auto& panel = UiTestScene::AddRect(*s.canvas, "Panel", {100, 100, 400, 400});
    panel.AddComponent<Image>();
    UiTestScene::AddRect(panel, "Icon", {0, 0, 100, 100}).AddComponent<Image>();
    UiTestScene::AddRect(*s.canvas, "Later", {400, 100, 200, 200}).AddComponent<Image>();
    UiTestScene::AddRect(*s.canvas, "Label", {700, 100, 100, 100})
        .AddComponent<Image>()
        .SetRaycastTarget(false);
    auto& glass = UiTestScene::AddRect(*s.canvas, "Glass", {900, 100, 100, 100});
    glass.AddComponent<Image>();
    glass.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    auto& cover = UiTestScene::AddRect(*s.canvas, "Cover", {1100, 100, 100, 100});
    cover.AddComponent<Image>();
    cover.SetActive(false);
    // A second canvas with a higher order, made earlier in the hierarchy.
    auto& top = e.CreateObject("TopCanvas");
    top.AddComponent<Canvas>(5).FitToScreen();
    top.SetSiblingIndex(0);
    UiTestScene::AddRect(top, "Badge", {0, 600, 100, 100}).AddComponent<Image>();
    // A shown popup with a small content image (its root is no target: not modal).
    PopupDatabase::Instance().RegisterTemplate("Tip", [](engine::SceneObject& root, UIPopup&) {
        UiTestScene::AddRect(root, "Bubble", {50, 650, 100, 50}).AddComponent<Image>();
    });
    UIPopup::GetPopup("Tip")->Show(true);

    struct Case {
        glm::vec2 point;
        std::string hit;
    };
    const std::vector<Case> cases{
        {{10, 10}, "Back"},    {{150, 150}, "Icon"},  {{300, 300}, "Panel"}, {{450, 150}, "Later"},
        {{750, 150}, "Back"},  {{950, 150}, "Back"},  {{1150, 150}, "Back"}, {{50, 610}, "Badge"},
        {{60, 660}, "Bubble"}, {{1279, 719}, "Back"}, {{1280, 720}, "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(HitName(s, c.point), c.hit) << c.point.x << "," << c.point.y;

    // A modal popup covers everything.
    PopupDatabase::Instance().RegisterTemplate("Modal",
                                               [](engine::SceneObject&, UIPopup& p) { p.SetModal(true); });
    UIPopup::GetPopup("Modal")->Show(true);
    EXPECT_EQ(HitName(s, {60, 660}), "Modal");
    EXPECT_EQ(HitName(s, {10, 10}), "Modal");
}

TEST(EventSystem, DragsFollowThePointerPastTheThreshold) {
    UiTestScene s;
    std::vector<std::string> log;
    auto& wheel = UiTestScene::AddRect(*s.canvas, "Wheel", {0, 0, 600, 600});
    wheel.AddComponent<Image>();
    wheel.AddComponent<PointerProbe>(log, true);
    auto& input = s.E().GetInput();

    input.QueueMouse(true, {100, 100});
    s.t.Step();
    input.QueueMouseMove({105, 100});  // within the threshold
    s.t.Step();
    input.QueueMouseMove({130, 100});
    s.t.Step();
    input.QueueMouseMove({140, 100});
    s.t.Step();
    input.QueueMouse(false, {140, 100});
    s.t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Wheel down", "Wheel begin-drag", "Wheel drag 130 delta 25",
                                             "Wheel drag 140 delta 10", "Wheel up", "Wheel end-drag",
                                             "Wheel click(dragged)"}));
}

TEST(EventSystem, ADragOfTheParentEndsAPressOfAChildWithoutAClick) {
    UiTestScene s;
    std::vector<std::string> log;
    auto& strip = UiTestScene::AddRect(*s.canvas, "Strip", {0, 0, 600, 200});
    strip.AddComponent<Image>();
    strip.AddComponent<PointerProbe>(log, true);
    auto& page = UiTestScene::AddRect(strip, "Page", {0, 0, 200, 200});
    page.AddComponent<Image>();
    page.AddComponent<PointerProbe>(log, false);
    auto& input = s.E().GetInput();

    input.QueueMouse(true, {50, 50});
    s.t.Step();
    input.QueueMouseMove({90, 50});
    s.t.Step();
    input.QueueMouse(false, {90, 50});
    s.t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Page down", "Page up", "Strip begin-drag",
                                             "Strip drag 90 delta 40", "Strip end-drag"}));

    // Without a drag the child gets its click.
    log.clear();
    s.PointerTap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"Page down", "Page up", "Page click"}));
}
