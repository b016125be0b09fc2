/*
 * Checks the two ways the Record scene shows the current page: a strip of pictures that slides
 * sideways, and a scrolling list whose matching item is switched on and centred. Tests change the
 * page through the model, the arrows, item taps or raw touches, then step time and compare
 * positions. The strip takes 0.4 s and the list 0.2 s from the following frame, and the waits are
 * chosen to land before, within or after these movements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "app/scenes/record/RecordSceneSupport.h"
#include "engine/SceneObject.h"
#include "scenes/record/component/ScrollRectHelper.h"
#include "scenes/record/view/ItemView.h"
#include "scenes/record/view/PageView.h"
#include "tween/Ease.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

using namespace record_test;
using vexo::scene::record::component::ScrollRectHelper;

namespace {

// Page p rests with the strip at -(p - 1) times this width, so page 5 lies at -1600. The first
// test compares the number with the view's own width before relying on it.
constexpr float kPageWidth = 400;

float StripX(RecordScene& s) {
    return Find(s.app, std::string(kStrip) + "Window/Pages").GetTransform().LocalPosition().x;
}

ui::UIButton& Arrow(RecordScene& s, const char* name) {
    return Get<ui::UIButton>(s.app, std::string(kStrip) + name);
}

// An arrow shows when its picture does; its label must show with it and only with it.
bool ArrowShown(RecordScene& s, const char* name) {
    auto& object = Find(s.app, std::string(kStrip) + name);
    const bool picture = object.GetComponent<ui::Image>()->Enabled();
    const auto labels = object.GetComponentsInChildren<ui::Text>(true);
    // With no labels the loop below would check nothing and pass, so at least one is demanded.
    EXPECT_FALSE(labels.empty()) << name;
    for (const auto* label : labels) EXPECT_EQ(label->Enabled(), picture) << name << "'s label";
    return picture;
}

std::string Item(int page) {
    return std::string(kItems) + "RecordItem #" + std::to_string(page);
}

ui::ScrollRect& List(RecordScene& s) {
    return Get<ui::ScrollRect>(s.app, kList);
}

// How far the item's centre stands from the list's middle, in pixels.
float OffCentre(RecordScene& s, int page) {
    // The result is positive when the item stands right of the middle. Both centres are taken in
    // world space because the item moves with the list's content while the viewport stays put.
    const glm::vec3 item = ScrollRectHelper::WorldCenter(Find(s.app, Item(page)).GetTransform());
    const glm::vec3 middle = ScrollRectHelper::WorldCenter(List(s).Viewport().GetTransform());
    return item.x - middle.x;
}

std::vector<int> ItemsOn(RecordScene& s) {
    std::vector<int> on;
    // Goes through all the items instead of stopping at the first, so a second item left on by
    // mistake shows up.
    for (int page = 1; page <= kPages; ++page)
        if (Get<ui::Toggle>(s.app, Item(page)).IsOn()) on.push_back(page);
    return on;
}

}  // namespace

TEST(RecordPageStrip, SlidesOnePictureWidthAPageWithOutQuadEasingInPointFourSeconds) {
    RecordScene s;
    EXPECT_FLOAT_EQ(Get<vexo::scene::record::view::PageView>(s.app, "Record/Canvas/PageView").PageWidth(),
                    kPageWidth);
    EXPECT_FLOAT_EQ(StripX(s), 0);
    struct Case {
        int page;
        float x;
    };
    for (const Case c : {Case{5, -4 * kPageWidth}, Case{32, -31 * kPageWidth}, Case{1, 0}}) {
        SCOPED_TRACE(c.page);
        // Each row starts where the last one ended, so the distance differs: from page 1 to 5 it
        // is 1600, from 5 to 32 it is 10800.
        const float from = StripX(s);
        s.Model().GotoPage(c.page);
        s.app.Run("wait 0.2");
        // Half the time gone, three quarters of the way (give or take a frame).
        const double eased = tween::Evaluate(tween::Ease::OutQuad, 0.5);
        // From page 1 to 5 the strip should be at -1200, within 96.5. At this point one frame of
        // 1/60 s covers about 4 percent of the distance, which the 6 percent allows for.
        EXPECT_NEAR(StripX(s), from + (c.x - from) * eased, std::abs(c.x - from) * 0.06 + 0.5);
        // Brings the total to 0.45 s, just past the end of the slide, which must land exactly on
        // the page.
        s.app.Run("wait 0.25");
        EXPECT_FLOAT_EQ(StripX(s), c.x);
    }
}

// The arrows switch their images, never their interactable flag; an arrow tapped at the end of
// the book leads nowhere.
TEST(RecordPageStrip, TheArrowsShowOnlyWhereThereIsAPageToGoTo) {
    RecordScene s;
    struct Case {
        int page;
        bool previous;
        bool next;
    };
    for (const Case c : {Case{1, false, true}, Case{16, true, true}, Case{32, true, false}}) {
        SCOPED_TRACE(c.page);
        s.Model().GotoPage(c.page);
        EXPECT_EQ(ArrowShown(s, "PreviousButton"), c.previous);
        EXPECT_EQ(ArrowShown(s, "NextButton"), c.next);
        EXPECT_TRUE(Arrow(s, "PreviousButton").Interactable());
        EXPECT_TRUE(Arrow(s, "NextButton").Interactable());
    }
    // The last row left the book on page 32. The hidden arrow still accepts taps, so it is the
    // page limit that has to hold here.
    s.Tap(std::string(kStrip) + "NextButton");
    EXPECT_EQ(s.Model().CurrentPage().Value(), 32);
    s.Tap(std::string(kStrip) + "PreviousButton");
    EXPECT_EQ(s.Model().CurrentPage().Value(), 31);
    EXPECT_TRUE(ArrowShown(s, "NextButton"));
}

TEST(RecordPageList, ATappedItemGoesToItsPageAndIsCentredFromTheEndOfThatFrame) {
    RecordScene s;
    s.Model().GotoPage(3);
    // Lets the movements towards page 3 finish, so that `before` is a position at rest and any
    // later difference comes from the tap.
    s.app.Run("wait 0.5");
    EXPECT_EQ(ItemsOn(s), std::vector<int>{3});
    const glm::vec2 before = List(s).NormalizedPosition();
    s.Tap(Item(7));
    EXPECT_EQ(s.Model().CurrentPage().Value(), 7);
    EXPECT_EQ(ItemsOn(s), std::vector<int>{7});
    // The list's scroll is made at the end of the tap's frame and runs from the next one, 0.2 s.
    EXPECT_EQ(List(s).NormalizedPosition(), before);
    s.app.Run("frames 1");
    EXPECT_NE(List(s).NormalizedPosition(), before);
    s.app.Run("wait 0.1");
    // About half of the 0.2 s scroll has passed, so the item must still be visibly off the middle;
    // a list that jumped there would fail.
    EXPECT_GT(std::abs(OffCentre(s, 7)), 1);
    s.app.Run("wait 0.15");
    EXPECT_NEAR(OffCentre(s, 7), 0, 0.5);
    // The strip needs longer than the list. With the earlier steps, over 0.55 s have passed since
    // the tap, so it rests at -2400.
    s.app.Run("wait 0.3");
    EXPECT_FLOAT_EQ(StripX(s), -6 * kPageWidth);

    // The next arrow selects and centres the next item from code.
    s.Tap(std::string(kStrip) + "NextButton");
    EXPECT_EQ(ItemsOn(s), std::vector<int>{8});
    s.app.Run("wait 0.3");
    EXPECT_NEAR(OffCentre(s, 8), 0, 0.5);

    // The item that is on already changes nothing.
    int changes = 0;
    auto sub = s.Model().CurrentPage().AsObservable().Skip(1).Subscribe([&](const int&) { ++changes; });
    // A tapped toggle could switch itself off, so item 8 must be seen to stay on as well as the
    // page to stay unchanged.
    s.Tap(Item(8));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ItemsOn(s), std::vector<int>{8});
    sub.Dispose();
}

TEST(RecordPageList, CentringStopsAtTheListsEnds) {
    RecordScene s;
    struct Case {
        int page;
        float normalised;
    };
    // Position 0 is the start of the list and 1 its end. Items 2 and 31 lie too near the ends to
    // reach the middle, so the scroll stops at the same limits as for items 1 and 32.
    for (const Case c : {Case{32, 1}, Case{1, 0}, Case{2, 0}, Case{31, 1}}) {
        SCOPED_TRACE(c.page);
        s.Model().GotoPage(c.page);
        s.app.Run("wait 0.3");
        EXPECT_FLOAT_EQ(List(s).NormalizedPosition().x, c.normalised);
        EXPECT_EQ(ItemsOn(s), std::vector<int>{c.page});
    }
    // A target in the middle already: the goal is where the list stands.
    s.Model().GotoPage(16);
    s.app.Run("wait 0.3");
    const glm::vec2 now = List(s).NormalizedPosition();
    const glm::vec2 goal = ScrollRectHelper::CenteredPosition(List(s), Find(s.app, Item(16)).GetTransform());
    EXPECT_NEAR(goal.x, now.x, 1e-5);
    EXPECT_FLOAT_EQ(goal.y, now.y);
}

TEST(RecordPageList, RecordedPagesAreMarkedAtTheStartAndAsSoonAsTheyAreRecorded) {
    // Five pages less the three left out gives recordings for 4 and 5. The false keeps the scene
    // on its start view, so the marks can be checked before the start button is tapped.
    RecordScene s([] { scene_test::RecordPages(5, {1, 2, 3}); }, false);
    auto marked = [&] {
        std::vector<int> pages;
        for (int page = 1; page <= kPages; ++page)
            if (Find(s.app, Item(page) + "/Recorded").ActiveSelf()) pages.push_back(page);
        return pages;
    };
    EXPECT_EQ(marked(), std::vector<int>{}) << "nothing is marked before the start button";
    s.TapAction("Record/Canvas/StartView/StartButton");
    EXPECT_EQ(marked(), (std::vector<int>{4, 5}));
    s.Model().GotoPage(9);
    s.StartRecording();
    s.app.Run("wait 1");
    s.Tap(kRecordToggle);
    // No frame is stepped after the tap that ends the recording: page 9 must be marked at once,
    // and the earlier marks must remain.
    EXPECT_EQ(marked(), (std::vector<int>{4, 5, 9}));
}

// The list scrolls under a drag; a touch that stays under the drag threshold is a tap on the item.
TEST(RecordPageList, ADragScrollsTheListAndAShortTouchTapsAnItem) {
    RecordScene s;
    auto touch = [&](const char* phase, glm::vec2 p) {
        // Coordinates are cut to whole pixels, which shifts a point by less than one pixel.
        s.app.Run(fmt::format("touch {0} 1 {1} {2}", phase, static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    const glm::vec2 start = Find(s.app, Item(4)).GetTransform().WorldRect().Center();
    touch("down", start);
    // Six moves of 60 pixels drag 360 pixels to the left, which scrolls the list away from its
    // start at 0. The touch is lifted where the last move ended.
    for (int step = 1; step <= 6; ++step)
        touch("move", start - glm::vec2(60.0f * static_cast<float>(step), 0));
    touch("up", start - glm::vec2(360, 0));
    EXPECT_GT(List(s).NormalizedPosition().x, 0.05f);
    EXPECT_EQ(s.Model().CurrentPage().Value(), 1) << "a drag is no tap";

    // Read after the drag, because the drag has moved the items; a point taken earlier would hit
    // another one.
    const glm::vec2 item = Find(s.app, Item(9)).GetTransform().WorldRect().Center();
    touch("down", item);
    touch("move", item + glm::vec2(3, 0));
    touch("up", item + glm::vec2(3, 0));
    EXPECT_EQ(s.Model().CurrentPage().Value(), 9);
    EXPECT_EQ(ItemsOn(s), std::vector<int>{9});
}
