/*
 * Checks the file helpers in base::Files against a real file system, each test in temporary
 * folders of its own. Reads must report what went wrong and tell a missing file from an unreadable
 * one, writes must leave either the whole new content or what was there before, and the cleanup
 * must delete only leftovers of writers that no longer run. Failures are produced with real
 * obstacles such as pipes, link loops, permission bits and a limit on file size.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "support/FileConditions.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// Sorted because a directory iterator promises no order; the lists can then be compared directly.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Things that can stand where a file is read, none of them a readable file.
struct Unreadable {
    const char* what;
    // Puts the obstacle into the given folder and returns the path to read, which need not be the
    // obstacle itself.
    std::function<fs::path(const fs::path& folder)> make;
    bool missing;  // nothing is there, as opposed to something that cannot be read
};

std::vector<Unreadable> UnreadableCases() {
    return {
        {"nothing", [](const fs::path& d) { return d / "absent.json"; }, true},
        {"a folder",
         [](const fs::path& d) {
             fs::create_directory(d / "prefs.json");
             return d / "prefs.json";
         },
         false},
        {"a link to itself",
         [](const fs::path& d) {
             testing_support::MakeLinkLoop(d / "prefs.json");
             return d / "prefs.json";
         },
         false},
        {"a pipe",
         [](const fs::path& d) {
             ::mkfifo((d / "prefs.json").c_str(), 0600);
             // Nothing has this pipe open for writing, so an ordinary blocking open for reading
             // would wait here without end.
             return d / "prefs.json";
         },
         false},
        {"below a file",
         [](const fs::path& d) {
             // A regular file stands where the path needs a folder. Nothing can exist below it, so
             // the result counts as missing although the system reports another error than for an
             // absent name.
             base::Files::WriteAllTextAtomic(d / "keystore", "x");
             return d / "keystore" / "prefs.key";
         },
         true},
    };
}

}  // namespace

TEST(Files, ReadsOfWhatIsNoReadableFileReportFailureAndNeverThrowOrWait) {
    for (const auto& c : UnreadableCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path path = c.make(dir.Path());
        std::optional<base::Bytes> bytes;
        std::optional<std::string> text;
        // The assignment sits inside the macro so that the result can still be checked after it.
        EXPECT_NO_THROW(bytes = base::Files::ReadAllBytes(path));
        EXPECT_NO_THROW(text = base::Files::ReadAllText(path));
        EXPECT_FALSE(bytes.has_value());
        EXPECT_FALSE(text.has_value());
        std::error_code bytesError, textError;
        EXPECT_FALSE(base::Files::ReadAllBytes(path, bytesError).has_value());
        EXPECT_FALSE(base::Files::ReadAllText(path, textError).has_value());
        EXPECT_TRUE(bytesError && textError);
        EXPECT_EQ(base::Files::IsMissing(bytesError), c.missing) << bytesError.message();
        EXPECT_EQ(base::Files::IsMissing(textError), c.missing) << textError.message();
    }
}

TEST(Files, AFileWithoutReadPermissionIsThereButUnreadable) {
    // Root reads the file whatever its mode, so the failure expected below would not occur.
    if (testing_support::RunningAsRoot()) GTEST_SKIP() << "permission bits do not stop the superuser";
    TempDir dir;
    const fs::path path = dir.Path() / "prefs.json";
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(path, "{}"));
    fs::permissions(path, fs::perms::none);
    std::error_code error;
    EXPECT_FALSE(base::Files::ReadAllText(path, error).has_value());
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_FALSE(base::Files::IsMissing(error));
}

TEST(Files, ReadsGiveTheWholeFile) {
    TempDir dir;
    // 204,803 bytes, an odd size well beyond a usual read buffer, so a read that stops after one
    // block or loses the last partial one is noticed.
    base::Bytes big(200 * 1024 + 3);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(dir.Path() / "big", big));
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(dir.Path() / "empty", {}));
    std::error_code error;
    EXPECT_EQ(base::Files::ReadAllBytes(dir.Path() / "big", error), big);
    EXPECT_FALSE(error);
    // An empty file is a success with empty content; only a failed read gives no value.
    EXPECT_EQ(base::Files::ReadAllText(dir.Path() / "empty", error), "");
    EXPECT_FALSE(error);
}

TEST(Files, OnlyTemporariesOfWritersThatAreGoneAreRemoved) {
    // The id of a process that has ended, so its temporaries have no writer left.
    const std::string ended = std::to_string(testing_support::EndedProcessId());
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        std::string name;
        bool oldFile;  // last written an hour ago, before this process started
        bool removed;
    };
    // A temporary is named by a dot, the target, the process id of the writer, a number and .tmp;
    // the target may contain dots itself. Whatever does not fit exactly is kept, including ids too
    // large for a process: 4294967296 is 2^32 and would turn into 0 if cut to 32 bits. For this
    // process's own id the age decides, as the id may have belonged to an earlier process.
    const std::vector<Case> cases{
        {".prefs.json." + ended + ".0.tmp", false, true},
        {".page-3.mp3." + ended + ".12.tmp", true, true},
        {".a.b.c." + ended + ".1.tmp", false, true},
        {".prefs.json." + self + ".3.tmp", true, true},     // an earlier process of this id
        {".prefs.json." + self + ".4.tmp", false, false},   // a write of this process under way
        {".prefs.json." + parent + ".5.tmp", true, false},  // a running process's
        {".prefs.json.99999999999.0.tmp", false, false},    // no process id
        {".prefs.json.4294967296.0.tmp", false, false},
        {".prefs.json." + ended + ".tmp", false, false},
        {".prefs.json." + ended + ".x.tmp", false, false},
        {"." + ended + ".0.tmp", false, false},
        {"prefs.json." + ended + ".0.tmp", false, false},
        {".prefs.json." + ended + ".0.tmp.keep", false, false},
    };
    TempDir dir;
    std::vector<std::string> kept;
    std::vector<fs::path> removed;
    for (const auto& c : cases) {
        const fs::path path = dir.Path() / c.name;
        ASSERT_TRUE(base::Files::WriteAllTextAtomic(path, "part"));
        // Has to follow the write, which sets the time to now.
        if (c.oldFile) fs::last_write_time(path, longAgo);
        (c.removed ? removed.push_back(path) : kept.push_back(c.name));
    }
    // The name fits and the writer is gone, but it is a folder, and folders are left alone.
    fs::create_directory(dir.Path() / (".folder." + ended + ".0.tmp"));
    kept.push_back(".folder." + ended + ".0.tmp");
    std::sort(kept.begin(), kept.end());
    std::sort(removed.begin(), removed.end());
    // The returned paths are compared in order, so the function has to give them sorted.
    EXPECT_EQ(base::Files::RemoveStaleTemporaries(dir.Path()), removed);
    EXPECT_EQ(Names(dir.Path()), kept);

    // Only the targets asked for.
    const fs::path other = dir.Path() / (".other.json." + ended + ".0.tmp");
    const fs::path mine = dir.Path() / (".prefs.json." + ended + ".0.tmp");
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(other, "part"));
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(mine, "part"));
    // With a target name given, only its leftovers go; the other file stays although its writer
    // has ended as well.
    EXPECT_EQ(base::Files::RemoveStaleTemporaries(dir.Path(), "prefs.json"), std::vector<fs::path>{mine});
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(base::Files::RemoveStaleTemporaries(dir.Path() / "absent").empty());
}

TEST(Files, ASyncedWriteOfANewFileNeverTouchesOneThatIsThere) {
    TempDir dir;
    const fs::path key = dir.Path() / "prefs.key";
    const base::Bytes bytes{1, 2, 3};
    // WriteSynced returns an error code, so false means success here.
    ASSERT_FALSE(base::Files::WriteSynced(key, bytes, base::Files::Existing::Fail, 0600));
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(base::Files::WriteSynced(key, base::Bytes{9}, base::Files::Existing::Fail, 0600),
              std::errc::file_exists);
    EXPECT_EQ(base::Files::ReadAllBytes(key), bytes);
    {
        // Three bytes do not fit under a limit of two. The limit ends with this block, so that
        // later writes are not affected.
        testing_support::FileSizeLimit full(2);
        EXPECT_EQ(base::Files::WriteSynced(dir.Path() / "cut", bytes), std::errc::file_too_large);
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "cut")) << "what it began is removed";
}

TEST(Files, AFailedAtomicWriteLeavesTheOldFileWholeAndNoTemporary) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& folder)> target;
        // Largest file size allowed during the write, in bytes. With 16 the text of 100 characters
        // cannot be written in full; RLIM_INFINITY leaves the folder as the only obstacle.
        rlim_t sizeLimit;
    };
    const std::vector<Case> cases{
        {"the disk fills up",
         [](const fs::path& d) {
             base::Files::WriteAllTextAtomic(d / "prefs.json", "old");
             return d / "prefs.json";
         },
         16},
        {"a folder stands in its place",
         [](const fs::path& d) {
             // The folder is not empty, so it cannot be replaced by a file.
             fs::create_directories(d / "prefs.json" / "inside");
             return d / "prefs.json";
         },
         RLIM_INFINITY},
    };
    const std::string text(100, 'n');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path target = c.target(dir.Path());
        // Taken after the obstacle is set up and before the write, so any extra name later is a
        // temporary left behind.
        const auto before = Names(dir.Path());
        bool written = true;
        {
            // Covers the write alone; the old file was made before it and is read after it.
            testing_support::FileSizeLimit limit(c.sizeLimit);
            written = base::Files::WriteAllTextAtomic(target, text);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Names(dir.Path()), before) << "no temporary is left";
        // Only the first case has old content to compare; in the other the target is a folder.
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(base::Files::ReadAllText(target), "old");
        }
    }
}
