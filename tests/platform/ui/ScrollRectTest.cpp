#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "ui/Raycaster.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

using namespace ui;
using ui_test::UiTestScene;

namespace {

std::string HitName(UiTestScene& s, glm::vec2 p) {
    auto* hit = Raycaster::Raycast(s.E(), p);
    return hit ? hit->Name() : "-";
}

// A horizontal list on the screen at (100, 100): a 400 x 100 viewport onto ten 100 x 100 item
// toggles in one group (content 1000 x 100), behind it a backdrop that takes what passes by.
struct ListScene {
    UiTestScene s;
    engine::SceneObject* backdrop = nullptr;
    ScrollRect* scroll = nullptr;
    engine::SceneObject* content = nullptr;
    std::vector<Toggle*> items;
    std::vector<int> selected;

    ListScene() {
        backdrop = &UiTestScene::AddRect(*s.canvas, "Backdrop", {0, 0, 1280, 720});
        backdrop->AddComponent<Image>();
        auto& view = UiTestScene::AddRect(*s.canvas, "List", {100, 100, 400, 100});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        auto& viewport = UiTestScene::AddRect(view, "Viewport", {0, 0, 400, 100});
        viewport.AddComponent<RectMask2D>();
        content = &UiTestScene::AddRect(viewport, "Content", {0, 0, 1000, 100});
        auto& group = content->AddComponent<ToggleGroup>();
        for (int i = 0; i < 10; ++i) {
            auto& item = UiTestScene::AddRect(*content, "Item" + std::to_string(i + 1),
                                              {100.0f * static_cast<float>(i), 0, 100, 100});
            item.AddComponent<Image>();
            auto& toggle = item.AddComponent<Toggle>(i == 0);
            toggle.SetGroup(&group);
            toggle.OnToggleOn().Subscribe([this, i](rx::Unit) { selected.push_back(i + 1); });
            items.push_back(&toggle);
        }
        scroll->SetContent(content);
        scroll->SetViewport(&viewport);
        scroll->SetVertical(false);
    }

    float ContentX() const { return content->GetTransform().LocalPosition().x; }

    // A press at `from`, moves through `path` (one a frame) and the release at the last point.
    void Drag(glm::vec2 from, const std::vector<glm::vec2>& path) {
        auto& input = s.E().GetInput();
        input.QueueMouse(true, from);
        s.t.Step();
        for (const auto p : path) {
            input.QueueMouseMove(p);
            s.t.Step();
        }
        input.QueueMouse(false, path.empty() ? from : path.back());
        s.t.Step();
    }
};

}  // namespace

TEST(ScrollRect, TheNormalisedPositionPlacesTheContentBetweenItsEnds) {
    ListScene l;
    struct Case {
        glm::vec2 set;
        float contentX;
        glm::vec2 read;
    };
    // Content 1000 wide in a 400 viewport: 600 to scroll; no room at all vertically.
    const std::vector<Case> cases{
        {{0, 0}, 0, {0, 0}},       {{0.5f, 0}, -300, {0.5f, 0}},
        {{1, 0}, -600, {1, 0}},    {{0.25f, 1}, -150, {0.25f, 0}},
        {{1.5f, 0}, -600, {1, 0}}, {{-1, 0}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y);
        l.scroll->SetNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(l.ContentX(), c.contentX);
        EXPECT_FLOAT_EQ(l.content->GetTransform().LocalPosition().y, 0) << "no room: the content stays";
        EXPECT_FLOAT_EQ(l.scroll->NormalizedPosition().x, c.read.x);
        EXPECT_FLOAT_EQ(l.scroll->NormalizedPosition().y, c.read.y);
    }
    EXPECT_EQ(l.scroll->DebugState(), "scroll=0.00,0.00");

    // A content placed by other means reads where it stands, also past its ends.
    l.content->GetTransform().SetLocalPosition({-450, 0, 0});
    EXPECT_FLOAT_EQ(l.scroll->NormalizedPosition().x, 0.75f);
    l.content->GetTransform().SetLocalPosition({60, 0, 0});
    EXPECT_FLOAT_EQ(l.scroll->NormalizedPosition().x, -0.1f);
}

TEST(ScrollRect, VerticalPositionsCountFromTheBottom) {
    UiTestScene s;
    auto& view = UiTestScene::AddRect(*s.canvas, "Column", {0, 0, 100, 200});
    auto& scroll = view.AddComponent<ScrollRect>();
    // Content 800 high, pivot at its top, hanging from the viewport's top edge: the usual column.
    auto& content = view.CreateChild("Content");
    content.GetTransform().SetPivot({0, 1});
    content.GetTransform().SetSizeDelta({100, 800});
    content.GetTransform().SetAnchoredPosition({0, 200});
    scroll.SetContent(&content);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1) << "top edges together";
    scroll.SetNormalizedPosition({1, 0});
    EXPECT_FLOAT_EQ(content.GetTransform().AnchoredPosition().y, 800) << "bottom edges together";
    EXPECT_FLOAT_EQ(content.GetTransform().AnchoredPosition().x, 0) << "no horizontal room";
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content.GetTransform().AnchoredPosition().y, 500);
}

TEST(ScrollRect, ADragMovesTheContentWithinItsEndsAndATapReachesTheItem) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> path;
        float contentX;
        std::vector<int> selected;
    };
    // The press lands on item 3 (x 300..400 on the screen).
    const glm::vec2 press{350, 150};
    const std::vector<Case> cases{
        {"a tap", {}, 0, {3}},
        {"a wobble under the threshold is still a tap", {{355, 153}, {346, 150}}, 0, {3}},
        {"a drag to the left scrolls, with the threshold's part", {{345, 150}, {250, 150}}, -100, {}},
        {"the content follows the pointer back and forth", {{200, 150}, {300, 150}}, -50, {}},
        {"only the enabled axis moves", {{330, 400}}, -20, {}},
        {"past the last item it stops at the end", {{200, 150}, {-400, 150}}, -600, {}},
        {"a drag to the right at the start moves nothing", {{500, 150}}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene l;
        l.Drag(press, c.path);
        EXPECT_FLOAT_EQ(l.ContentX(), c.contentX);
        EXPECT_EQ(l.selected, c.selected);
        EXPECT_EQ(l.items[2]->IsOn(), !c.selected.empty()) << "a drag ends the item's press without a click";
    }
}

TEST(ScrollRect, ItemsScrolledAwayAreNeitherHitNorPressable) {
    ListScene l;
    // At the start items 1 to 4 show; the viewport ends at x = 500.
    EXPECT_EQ(HitName(l.s, {150, 150}), "Item1");
    EXPECT_EQ(HitName(l.s, {499, 150}), "Item4");
    EXPECT_EQ(HitName(l.s, {550, 150}), "Backdrop") << "item 5 lies outside the viewport";
    EXPECT_EQ(HitName(l.s, {50, 150}), "Backdrop");
    l.s.PointerTap({550, 150});
    EXPECT_TRUE(l.selected.empty());
    auto& events = EventSystem::Instance();
    EXPECT_EQ(events.WhyNotInteractable(l.items[4]->GameObject()),
              "is out of view (clipped away by the mask on \"Viewport\")");
    EXPECT_FALSE(l.s.Press(l.items[4]->GameObject()));

    // Scrolled to the end, items 7 to 10 show and item 1 is out of view.
    l.scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(HitName(l.s, {150, 150}), "Item7");
    EXPECT_EQ(events.WhyNotInteractable(l.items[6]->GameObject()), std::nullopt);
    EXPECT_TRUE(events.WhyNotInteractable(l.items[0]->GameObject()).has_value());
    // Half in view is in view.
    l.scroll->SetNormalizedPosition({0.75f, 0});
    EXPECT_EQ(events.WhyNotInteractable(l.items[4]->GameObject()), std::nullopt);
    l.scroll->SetNormalizedPosition({1, 0});
    l.s.PointerTap({450, 150});
    EXPECT_EQ(l.selected, std::vector<int>{10});

    // A disabled mask clips nothing.
    l.content->Parent()->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(HitName(l.s, {50, 150}), "Item6");
    EXPECT_EQ(events.WhyNotInteractable(l.items[0]->GameObject()), std::nullopt);
}

TEST(RectMask2D, NestedMasksClipToTheirOverlap) {
    UiTestScene s;
    auto& outer = UiTestScene::AddRect(*s.canvas, "Outer", {0, 0, 200, 200});
    outer.AddComponent<RectMask2D>();
    auto& inner = UiTestScene::AddRect(outer, "Inner", {100, 100, 200, 200});
    inner.AddComponent<RectMask2D>();
    auto& big = UiTestScene::AddRect(inner, "Big", {-100, -100, 400, 400});
    big.AddComponent<Image>();
    const auto clip = RectMask2D::ClipRectOf(big);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, (engine::Rect{100, 100, 100, 100}));
    EXPECT_FALSE(RectMask2D::ClipRectOf(*s.canvas).has_value());

    struct Case {
        glm::vec2 point;
        std::string hit;
    };
    const std::vector<Case> cases{
        {{150, 150}, "Big"}, {{50, 50}, "-"}, {{250, 250}, "-"}, {{150, 250}, "-"}, {{199, 199}, "Big"},
    };
    for (const auto& c : cases) EXPECT_EQ(HitName(s, c.point), c.hit) << c.point.x << "," << c.point.y;
}
