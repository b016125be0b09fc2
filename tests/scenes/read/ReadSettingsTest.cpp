/*
 * Loads the read scene's settings from small temporary asset folders and from the book's own
 * assets, and checks which narration clips come back and what is logged. Each table case builds a
 * new engine, fills its folder and starts the log capture just before the load, so the errors
 * counted are those of that load. A clip that can't be loaded keeps its slot as null, so the clips
 * after it keep their index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "scenes/read/installers/ReadSettingsInstaller.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// An assets folder holding a settings/read.json (when given) and copies of two of the book's
// narrations.
struct Assets {
    TempDir dir;
    // A null readJson writes no settings file at all, which is a different case from a file with
    // empty or broken content.
    explicit Assets(const std::string* readJson) {
        std::filesystem::create_directories(dir.Path() / "settings");
        std::filesystem::create_directories(dir.Path() / "clips");
        const auto book = TestEngine::AssetsPath() / "narration" / "chinese";
        std::filesystem::copy_file(book / "page-1.mp3", dir.Path() / "clips" / "one.mp3");
        std::filesystem::copy_file(book / "page-2.mp3", dir.Path() / "clips" / "two.mp3");
        // The file exists but can't be decoded: an MP3 frame header begins with eleven set bits,
        // and a run of 0x5a bytes never has them.
        base::Files::WriteAllBytesAtomic(dir.Path() / "clips" / "damaged.mp3", base::Bytes(600, 0x5a));
        if (readJson) base::Files::WriteAllTextAtomic(dir.Path() / "settings" / "read.json", *readJson);
    }
};

// Turns a list into which slots hold a clip, so one comparison checks both length and position: a
// good clip followed by a missing one gives {true, false}.
std::vector<bool> Loaded(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    std::vector<bool> out;
    for (const auto& c : clips) out.push_back(c != nullptr);
    return out;
}

}  // namespace

TEST(ReadSettings, NarrationsLoadAndBadOnesAreLoggedAndLeftOut) {
    struct Case {
        const char* what;
        const char* json;  // nullptr: no file
        std::vector<bool> chinese;
        std::vector<bool> english;
        const char* error;  // nullptr: none
    };
    const Case cases[] = {
        {"both lists",
         R"({"chineseClips": ["clips/one.mp3", "clips/two.mp3"], "englishClips": ["clips/two.mp3"]})",
         {true, true},
         {true},
         nullptr},
        {"a missing clip",
         R"({"chineseClips": ["clips/one.mp3", "clips/none.mp3"], "englishClips": []})",
         {true, false},
         {},
         "chineseClips[1]: its file"},
        {"a damaged clip",
         R"({"chineseClips": ["clips/damaged.mp3", "clips/two.mp3"], "englishClips": []})",
         {false, true},
         {},
         "holds no sound that can be decoded"},
        {"no settings file", nullptr, {}, {}, "the book is read without narration"},
        {"not JSON", "{ chineseClips: ", {}, {}, "is not a JSON object"},
        {"a list missing", R"({"chineseClips": ["clips/one.mp3"]})", {true}, {}, "no field \"englishClips\""},
        {"a list of numbers",
         R"({"chineseClips": [1, 2], "englishClips": []})",
         {},
         {},
         "has the wrong type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine engine;
        const std::string json = c.json ? c.json : "";
        // Passing the address of the empty string here would write an empty file instead of none.
        Assets assets(c.json ? &json : nullptr);
        LogCapture log;
        const auto settings = ReadSettingsInstaller::Load(assets.dir.Path());
        EXPECT_EQ(Loaded(settings->chineseClips), c.chinese);
        EXPECT_EQ(Loaded(settings->englishClips), c.english);
        if (c.error) {
            // Exactly one error is wanted, even for the list [1, 2] with two wrong elements.
            // Stopping here also ensures that the text looked for below belongs to that one error.
            ASSERT_EQ(log.Count("Error: "), 1) << testing::PrintToString(log.Lines());
            EXPECT_TRUE(log.Contains(c.error)) << testing::PrintToString(log.Lines());
        } else {
            EXPECT_EQ(log.Count("Error: "), 0) << testing::PrintToString(log.Lines());
        }
    }
}

TEST(ReadSettings, TheBooksNarrationsAllLoad) {
    TestEngine engine;
    LogCapture log;
    const auto settings = ReadSettingsInstaller::Load(TestEngine::AssetsPath());
    // The sizes are asserted first because the loop below indexes both lists up to 31.
    ASSERT_EQ(settings->chineseClips.size(), 32u);
    ASSERT_EQ(settings->englishClips.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
        ASSERT_TRUE(settings->chineseClips[i]) << i;
        ASSERT_TRUE(settings->englishClips[i]) << i;
        // A lower and an upper bound catch a clip that decodes to nearly nothing or to far too
        // much. The English clips are checked for presence alone.
        EXPECT_GT(settings->chineseClips[i]->Length(), 1.0) << i;
        EXPECT_LT(settings->chineseClips[i]->Length(), 6.0) << i;
    }
    EXPECT_EQ(log.Count("Error: "), 0);
}
