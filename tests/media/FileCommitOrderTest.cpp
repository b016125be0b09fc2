/*
 * Checks that when several writes to one file finish in any order, the file ends up with the
 * content asked for last. Issue gives a write its ticket when it is asked for; Commit later puts
 * the bytes in place and returns true, or returns false if a newer ticket for that path got there
 * first. A write that cannot be made throws. The tests work on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "media/MediaTestSupport.h"
#include "media/helper/FileCommitOrder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using vexo::helper::FileCommitOrder;

using media_test::FileNames;

namespace {

TEST(FileCommitOrder, TheLatestWriteAskedForWinsWhateverOrderTheyFinishIn) {
    struct Case {
        std::string name;
        std::vector<int> finishOrder;  // indexes of the writes, in the order they are committed
        std::vector<bool> placed;      // whether each commit, in that order, went into place
    };
    // In "the last in between", write 0 goes into place, write 2 replaces it, and write 1 is then
    // refused because it is older than 2. An older write is still placed as long as nothing newer
    // has been.
    const std::vector<Case> cases{
        {"in order", {0, 1, 2}, {true, true, true}},
        {"the first last", {1, 2, 0}, {true, true, false}},
        {"backwards", {2, 1, 0}, {true, false, false}},
        {"the last in between", {0, 2, 1}, {true, true, false}},
    };
    // The lengths differ, so a mix of two writes or a leftover tail would not compare equal.
    const std::vector<base::Bytes> contents{{1}, {2, 2}, {3, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::TempDir dir;
        const fs::path target = dir.Path() / "page-2.mp3";
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(target, {9}));
        FileCommitOrder order;
        std::vector<std::uint64_t> tickets;
        // All tickets are issued before the first commit: their order stands for the order of
        // asking, whatever order the commits follow.
        for (std::size_t i = 0; i < contents.size(); ++i) tickets.push_back(order.Issue(target));
        for (std::size_t step = 0; step < c.finishOrder.size(); ++step) {
            const auto i = static_cast<std::size_t>(c.finishOrder[step]);
            EXPECT_EQ(order.Commit(target, tickets[i], contents[i]), c.placed[step]) << "step " << step;
        }
        EXPECT_EQ(base::Files::ReadAllBytes(target), contents.back());
        // The target is the only file left, so neither placed nor refused writes leave a temporary
        // file beside it.
        EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"page-2.mp3"});
    }
}

TEST(FileCommitOrder, PathsAreOrderedApart) {
    const testing_support::TempDir dir;
    FileCommitOrder order;
    const auto a1 = order.Issue(dir.Path() / "a");
    const auto b1 = order.Issue(dir.Path() / "b");
    const auto a2 = order.Issue(dir.Path() / "a");
    EXPECT_TRUE(order.Commit(dir.Path() / "a", a2, {2}));
    // This ticket was issued before `a2` and is committed after it. With one order shared by all
    // paths it would be refused.
    EXPECT_TRUE(order.Commit(dir.Path() / "b", b1, {1}));
    EXPECT_FALSE(order.Commit(dir.Path() / "a", a1, {1}));
    EXPECT_EQ(base::Files::ReadAllBytes(dir.Path() / "a"), base::Bytes{2});
    EXPECT_EQ(base::Files::ReadAllBytes(dir.Path() / "b"), base::Bytes{1});
}

TEST(FileCommitOrder, AWriteThatCannotBeMadeLeavesNothingBehind) {
    const testing_support::TempDir dir;
    FileCommitOrder order;
    const fs::path target = dir.Path() / "missing-folder" / "page-1.mp3";
    // The parent folder does not exist, and the failed commit must not create it: the directory is
    // still empty afterwards.
    EXPECT_THROW(order.Commit(target, order.Issue(target), {1}), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    // A target that is a folder cannot be replaced by a file.
    const fs::path folder = dir.Path() / "page-2.mp3";
    fs::create_directories(folder);
    EXPECT_THROW(order.Commit(folder, order.Issue(folder), {1}), std::runtime_error);
    // Only the folder itself is listed, so the bytes that could not be moved into its place were
    // cleared away.
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"page-2.mp3"});
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
