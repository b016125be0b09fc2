#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "base/Files.h"
#include "codec/Png.h"
#include "support/TestEngine.h"
#include "tracking/PrintedBook.h"

using testing_support::TestEngine;

// The book holds every target of the shipped data sets, each with a printed picture of its own
// whose shape is the target's.
TEST(PrintedBook, EveryTargetOfTheDataSetsHasItsPicture) {
    const auto assets = TestEngine::AssetsPath();
    const auto targets = tracking::ReadBookTargets(assets);
    ASSERT_EQ(targets.size(), 40u);
    EXPECT_EQ(targets.at("page-31"), glm::vec2(0.24f, 0.24f));
    EXPECT_EQ(targets.at("box"), glm::vec2(0.1f, 0.1f));
    std::map<base::Bytes, std::string> seen;
    for (const auto& [name, size] : targets) {
        const auto bytes = base::Files::ReadAllBytes(tracking::BookPicturePath(assets, name));
        ASSERT_TRUE(bytes) << name;
        const auto picture = codec::DecodePng(*bytes);
        ASSERT_TRUE(picture) << name;
        EXPECT_NEAR(static_cast<float>(picture->width) / picture->height, size.x / size.y, 0.01f) << name;
        EXPECT_GE(std::min(picture->width, picture->height), 180) << name;
        const auto [it, added] = seen.emplace(picture->pixels, name);
        EXPECT_TRUE(added) << name << " looks like " << it->second;
    }
}

// Placing, moving and taking away targets: the order of first placement holds while a target is
// placed; each change of what the camera films moves the version on; a forced status ends with
// the target's next placement or removal.
TEST(PrintedBook, KeepsPlacementOrderPaintingsAndForcedStatuses) {
    tracking::PrintedBook book;
    const auto v0 = book.Version();
    book.Place("a", {0.1f, 0.1f}, {});
    book.Place("b", {0.1f, 0.1f}, {});
    tracking::Placement moved;
    moved.yaw = 20;
    book.Place("a", {0.1f, 0.1f}, moved);
    auto names = [&] {
        std::string out;
        for (const auto* p : book.PlacedTargets()) out += p->name;
        return out;
    };
    EXPECT_EQ(names(), "ab");
    EXPECT_EQ(book.Find("a")->placement, moved);
    EXPECT_TRUE(book.Remove("a"));
    EXPECT_FALSE(book.Remove("a"));
    book.Place("a", {0.1f, 0.1f}, {});
    EXPECT_EQ(names(), "ba");
    const auto v1 = book.Version();
    EXPECT_GT(v1, v0);

    book.ForceStatus("b", tracking::TrackableStatus::Limited);
    const auto first = book.ForcedStatus("b")->generation;
    book.ForceStatus("b", tracking::TrackableStatus::Limited);
    EXPECT_NE(book.ForcedStatus("b")->generation, first);
    EXPECT_EQ(book.Version(), v1) << "the camera films the same";
    book.Place("b", {0.1f, 0.1f}, {});
    EXPECT_EQ(book.ForcedStatus("b"), nullptr);
    book.ForceStatus("c", tracking::TrackableStatus::Detected);
    book.Remove("c");
    EXPECT_EQ(book.ForcedStatus("c"), nullptr);

    auto picture = std::make_shared<codec::Image>(codec::Image{1, 1, codec::PixelFormat::RGB24, {1, 2, 3}});
    book.Paint("a", picture);
    EXPECT_EQ(book.Painting("a"), picture);
    EXPECT_EQ(book.Painting("b"), nullptr);
    EXPECT_GT(book.Version(), v1);
}
