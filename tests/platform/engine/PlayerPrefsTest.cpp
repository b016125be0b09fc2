#include <gtest/gtest.h>

#include <fstream>

#include "base/Files.h"
#include "engine/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;

TEST(PlayerPrefs, ValuesSurviveAReloadWithTheirTypes) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    {
        PlayerPrefs p(file);
        p.SetString("s", "héllo");
        p.SetInt("i", 2);
        p.SetFloat("f", 0.5f);
        p.SetString("gone", "x");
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
    for (const std::string damaged :
         {"{\"a\": 1, \"b\":", "\x01\x02garbage", "[1,2]", "{\"a\": {\"nested\": 1}}"}) {
        testing_support::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        ASSERT_TRUE(base::Files::WriteAllTextAtomic(file, damaged));
        testing_support::LogCapture log;
        PlayerPrefs p(file);
        EXPECT_TRUE(p.Keys().empty()) << damaged;
        EXPECT_EQ(log.Count("Warning: PlayerPrefs"), 1) << damaged;
        auto aside = file;
        aside += ".damaged";
        EXPECT_TRUE(std::filesystem::exists(aside));
        p.SetInt("k", 1);
        EXPECT_EQ(PlayerPrefs(file).GetInt("k"), 1);
    }
}

TEST(PlayerPrefs, WritesLeaveNoTemporaryFilesBehind) {
    testing_support::TempDir dir;
    PlayerPrefs p(dir.Path() / "prefs.json");
    for (int i = 0; i < 5; ++i) p.SetInt("k" + std::to_string(i), i);
    int files = 0;
    for ([[maybe_unused]] auto& f : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}
