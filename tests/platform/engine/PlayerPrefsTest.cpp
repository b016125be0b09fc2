/*
 * Exercises the key-value store through real files in temporary folders: a store is built on a
 * path, changed through its setters, then judged by a second store on that path, by the raw file
 * text or by the folder listing. Bad starts fall into two groups. Content that can be read but is
 * not a flat JSON object is kept beside the file with one warning, and saving goes on. A path that
 * cannot be read gives one error, and the store then works in memory and leaves the disk alone. A
 * LogCapture is created before the store it watches, because loading logs during construction.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/Files.h"
#include "engine/PlayerPrefs.h"
#include "support/FileConditions.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;

namespace {

// Directory iteration has no fixed order, so the names are sorted to let two listings be compared
// with ==. Names starting with a dot are listed too, which the checks for leftover temporaries
// depend on.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(PlayerPrefs, ValuesSurviveAReloadWithTheirTypes) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    {
        // The inner scope ends this store before the next one opens the file, so the values
        // checked below can only have come from disk.
        PlayerPrefs p(file);
        p.SetString("s", "héllo");
        p.SetInt("i", 2);
        p.SetFloat("f", 0.5f);
        p.SetString("gone", "x");
        // The key is set first and then deleted, so the removal has to reach the file as well as
        // the memory.
        p.DeleteKey("gone");
    }
    PlayerPrefs p(file);
    EXPECT_EQ(p.GetString("s"), "héllo");
    EXPECT_EQ(p.GetInt("i"), 2);
    EXPECT_FLOAT_EQ(p.GetFloat("f"), 0.5f);
    EXPECT_FALSE(p.HasKey("gone"));
    EXPECT_EQ(p.GetInt("s", 7), 7) << "a key read as another type gives the default";
    EXPECT_EQ(p.GetString("missing", "d"), "d");
}

TEST(PlayerPrefs, ADamagedFileIsKeptAsideAndTheAppStartsEmpty) {
    // The last two texts are valid JSON and still count as damaged: one has an array at the top,
    // the other a nested object as a value.
    for (const std::string damaged :
         {"{\"a\": 1, \"b\":", "\x01\x02garbage", "[1,2]", "{\"a\": {\"nested\": 1}}"}) {
        // A new folder each round keeps the exists check honest, since a .damaged file from the
        // round before would satisfy it.
        testing_support::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        ASSERT_TRUE(base::Files::WriteAllTextAtomic(file, damaged));
        testing_support::LogCapture log;
        PlayerPrefs p(file);
        EXPECT_TRUE(p.Keys().empty()) << damaged;
        EXPECT_EQ(log.Count("Warning: PlayerPrefs"), 1) << damaged;
        auto aside = file;
        // The += on a path appends plain text without a separator, giving prefs.json.damaged
        // beside the file and not an entry below it.
        aside += ".damaged";
        EXPECT_TRUE(std::filesystem::exists(aside));
        p.SetInt("k", 1);
        // The second store opens the file while p is still alive, so the set must have reached the
        // disk by the time it returned and not at destruction.
        EXPECT_EQ(PlayerPrefs(file).GetInt("k"), 1);
    }
}

TEST(PlayerPrefs, WritesLeaveNoTemporaryFilesBehind) {
    testing_support::TempDir dir;
    PlayerPrefs p(dir.Path() / "prefs.json");
    for (int i = 0; i < 5; ++i) p.SetInt("k" + std::to_string(i), i);
    int files = 0;
    for ([[maybe_unused]] auto& f : std::filesystem::directory_iterator(dir.Path())) ++files;
    // The one file is prefs.json itself. As p still exists here, removing temporaries cannot be
    // left to its destructor.
    EXPECT_EQ(files, 1);
}

TEST(PlayerPrefs, AFileThatExistsButCannotBeReadIsLeftAsItIsAndTheRunKeepsItsValuesInMemory) {
    namespace fs = std::filesystem;
    // One kind of unreadable path. Each case sets up the obstacle before the store opens and
    // checks it again after the store has been used.
    struct Case {
        const char* what;
        // A failed ASSERT inside this function returns from the function only; the test body
        // carries on with the next statement.
        std::function<void(const fs::path& file)> make;
        std::function<void(const fs::path& file)> unchanged;
    };
    // The link and pipe checks use symlink_status, which looks at the entry itself where status
    // would follow a link. A pipe with no writer blocks a plain open for reading, so a store that
    // opened it that way would hang here.
    const std::vector<Case> cases{
        {"a folder in its place",
         [](const fs::path& f) {
             fs::create_directory(f);
             ASSERT_TRUE(base::Files::WriteAllTextAtomic(f / "inside", "kept"));
         },
         [](const fs::path& f) {
             EXPECT_TRUE(fs::is_directory(f));
             EXPECT_EQ(base::Files::ReadAllText(f / "inside"), "kept");
         }},
        {"a link that leads nowhere readable", [](const fs::path& f) { testing_support::MakeLinkLoop(f); },
         [](const fs::path& f) { EXPECT_TRUE(fs::is_symlink(fs::symlink_status(f))); }},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(f))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        c.make(file);
        // Taken after the obstacle is made and before the store exists, so the comparison at the
        // end shows anything the store added or removed.
        const auto before = Names(dir.Path());
        testing_support::LogCapture log;
        // The optional lets the constructor run inside ASSERT_NO_THROW while the store stays in
        // scope for the checks that follow.
        std::optional<PlayerPrefs> p;
        ASSERT_NO_THROW(p.emplace(file));
        EXPECT_TRUE(p->Keys().empty());
        p->SetString("s", "kept for this run");
        p->SetInt("i", 3);
        EXPECT_EQ(p->GetString("s"), "kept for this run");
        EXPECT_EQ(p->GetInt("i"), 3);
        // One line in total means the two sets after the failed load log nothing more.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count("Error: PlayerPrefs"), 1);
        c.unchanged(file);
        EXPECT_EQ(Names(dir.Path()), before) << "nothing is written beside it either";
    }
}

TEST(PlayerPrefs, AFileWithoutReadPermissionIsNeverWrittenOver) {
    if (testing_support::RunningAsRoot()) GTEST_SKIP() << "permission bits do not stop the superuser";
    testing_support::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(file, R"({"UserAccountKey": "kid"})"));
    // Taking the bits off the file does not protect it from being replaced, since renaming another
    // file over it needs write permission on the folder only. The store itself has to hold back.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    testing_support::LogCapture log;
    PlayerPrefs p(file);
    EXPECT_FALSE(p.HasKey("UserAccountKey"));
    p.SetInt("k", 1);
    EXPECT_EQ(log.Count("Error: PlayerPrefs"), 1);
    // Read permission is given back only so that the test can compare the content.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(base::Files::ReadAllText(file), R"({"UserAccountKey": "kid"})");
}

TEST(PlayerPrefs, EveryDamagedFileIsKeptAsideBesideTheEarlierOnes) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    const std::vector<std::string> damaged{"{\"a\": 1,", "[1,2]", "\x01garbage"};
    // Entry i is the name expected for damaged text i: the first copy has no number and the second
    // starts at 2.
    const std::vector<std::string> asides{"prefs.json.damaged", "prefs.json.damaged.2",
                                          "prefs.json.damaged.3"};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // This replaces the valid file that the previous round's SetInt left, so every store in
        // the loop meets a damaged one.
        ASSERT_TRUE(base::Files::WriteAllTextAtomic(file, damaged[i]));
        testing_support::LogCapture log;
        PlayerPrefs p(file);
        EXPECT_EQ(log.Count("Warning: PlayerPrefs"), 1);
        EXPECT_EQ(log.Count(asides[i]), 1) << "the warning names the copy";
        p.SetInt("k", static_cast<int>(i));
    }
    // The copies are compared after the last round, which would expose a later copy written over
    // an earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(base::Files::ReadAllText(dir.Path() / asides[i]), damaged[i]) << asides[i];
}

TEST(PlayerPrefs, TextThatIsNotUtf8IsRefusedBeforeAnythingChanges) {
    // Each row breaks a different rule of UTF-8, so a check of lead bytes alone, or of sequence
    // lengths alone, would let some of them through.
    const std::vector<std::pair<const char*, std::string>> bad{
        {"a byte that starts nothing", "\xff"},
        {"a lone continuation byte", "ab\x80"},
        {"a sequence cut short", "caf\xc3"},
        {"a sequence cut short at the end", "\xe2\x82"},
        {"an overlong slash", "\xc0\xaf"},
        {"an overlong three-byte form", "\xe0\x80\xaf"},
        {"a surrogate half", "\xed\xa0\x80"},
        {"beyond the last code point", "\xf4\x90\x80\x80"},
        {"a five-byte form", "\xf8\x88\x80\x80\x80"},
    };
    for (const auto& [what, value] : bad) {
        SCOPED_TRACE(what);
        testing_support::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        PlayerPrefs p(file);
        p.SetString("BookNameKey", "old");
        // The file text before the refused calls; the same text afterwards shows that neither of
        // them wrote.
        const auto stored = base::Files::ReadAllText(file);
        try {
            // The exception has to name both the key and the encoding. The handler for
            // invalid_argument stands before the one for its base class, which catches errors of
            // other types and reports them as unclear.
            p.SetString("BookNameKey", value);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("BookNameKey"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("UTF-8"), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unclear error: " << e.what();
        }
        EXPECT_THROW(p.SetString(value, "x"), std::invalid_argument) << "keys too";
        EXPECT_EQ(p.GetString("BookNameKey"), "old");
        // A single key shows that the refused key was not added to memory either.
        EXPECT_EQ(p.Keys(), std::vector<std::string>{"BookNameKey"});
        EXPECT_EQ(base::Files::ReadAllText(file), stored);
        // Bad text left in memory could spoil the next save, so a good value is saved and read
        // back through a new store.
        p.SetInt("after", 1);
        EXPECT_EQ(PlayerPrefs(file).GetInt("after"), 1) << "the store goes on working";
    }
    {
        testing_support::TempDir dir;
        PlayerPrefs p(dir.Path() / "prefs.json");
        for (const float number :
             {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
            EXPECT_THROW(p.SetFloat("f", number), std::invalid_argument) << "JSON has no form for " << number;
        EXPECT_FALSE(p.HasKey("f"));
        p.SetInt("k", 1);
        // Capturing starts just before the reload, so an empty log speaks for that load alone.
        testing_support::LogCapture log;
        EXPECT_EQ(PlayerPrefs(dir.Path() / "prefs.json").GetInt("k"), 1);
        EXPECT_TRUE(log.Lines().empty()) << "the file reads back whole";
    }
    testing_support::TempDir dir;
    // Edge cases that must be accepted. The explicit length 10 counts 3 + 1 + 6 characters;
    // without it the string would end at the inner zero byte.
    const std::vector<std::string> good{"",
                                        "plain",
                                        "héllo",
                                        "狐",
                                        "\xf0\x9f\xa6\x8a",
                                        "\xf4\x8f\xbf\xbf",
                                        "\xef\xbf\xbf",
                                        std::string("nul\0inside", 10),
                                        "\x01\x1f\x7f"};
    {
        PlayerPrefs p(dir.Path() / "prefs.json");
        for (std::size_t i = 0; i < good.size(); ++i) p.SetString("k" + std::to_string(i), good[i]);
    }
    PlayerPrefs p(dir.Path() / "prefs.json");
    for (std::size_t i = 0; i < good.size(); ++i)
        EXPECT_EQ(p.GetString("k" + std::to_string(i)), good[i]) << i;
}

TEST(PlayerPrefs, TemporariesLeftByEndedWritersAreRemovedAtLoad) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    const int ended = testing_support::EndedProcessId();
    const int self = static_cast<int>(::getpid());
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(file, R"({"k": 1})"));
    // Names a store gives its temporaries: a dot, the file name, a process id, a number and .tmp.
    // Those of an ended process have no writer left to finish them.
    const std::vector<std::string> stale{
        ".prefs.json." + std::to_string(ended) + ".0.tmp",
        ".prefs.json." + std::to_string(ended) + ".17.tmp",
    };
    const std::vector<std::string> kept{
        ".prefs.json." + std::to_string(self) + ".900.tmp",  // a write of this process under way
        ".other.json." + std::to_string(ended) + ".0.tmp",   // not this store's
        ".prefs.json.tmp",                                   // not of this naming
        "prefs.json." + std::to_string(ended) + ".0.tmp",
    };
    // The content is cut short on purpose: a store that took its values from a temporary would not
    // find k equal to 1.
    for (const auto& name : stale) ASSERT_TRUE(base::Files::WriteAllTextAtomic(dir.Path() / name, "{\"k\":"));
    for (const auto& name : kept) ASSERT_TRUE(base::Files::WriteAllTextAtomic(dir.Path() / name, "{\"k\":"));
    PlayerPrefs p(file);
    EXPECT_EQ(p.GetInt("k"), 1);
    // Exactly the kept names and the store's own file must remain, sorted the same way as Names
    // sorts.
    std::vector<std::string> expected = kept;
    expected.push_back("prefs.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir.Path()), expected);
}
