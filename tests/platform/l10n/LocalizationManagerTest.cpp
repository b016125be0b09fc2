/*
 * Checks how the language is picked, switched and stored, and how terms are looked up in it. Most
 * tests build an engine on the sample term files with a chosen device language and then ask the
 * manager's instance; the restart test uses the plain test engine, and the last test writes broken
 * term files of its own. Warnings are counted through a log capture, which sees only what is
 * logged after it was made.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LocalizedEngine.h"
#include "base/Files.h"
#include "l10n/LocalizationManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace l10n;
using l10n_test::LocalizedEngine;

TEST(LocalizationManager, OffersTheTwoChineseLanguages) {
    LocalizedEngine t;
    auto& m = LocalizationManager::Instance();
    EXPECT_EQ(m.Languages(),
              (std::vector<Language>{{"Chinese (Simplified)", "zh-CN"}, {"Chinese (Traditional)", "zh-TW"}}));
}

TEST(LocalizationManager, TranslatesTermsOfTheCurrentLanguage) {
    // The code is given because LocalizedEngine would otherwise report a zh-TW device.
    LocalizedEngine t(l10n_test::SampleAssets(), "zh-CN");
    auto& m = LocalizationManager::Instance();
    EXPECT_EQ(m.CurrentLanguageCode(), "zh-CN");
    EXPECT_EQ(m.GetTranslation("Start"), std::optional<std::string>("开始"));
    // Two lookups with different answers to an unknown term: this one reports the gap, while
    // GetTermTranslation falls back to the term itself so that there is still something to show.
    EXPECT_EQ(m.GetTranslation("Missing"), std::nullopt);
    EXPECT_EQ(m.GetTermTranslation("Missing"), "Missing");

    int changes = 0;
    m.OnLanguageChanged().Subscribe([&](rx::Unit) { ++changes; });
    EXPECT_TRUE(m.SetCurrentLanguage("Chinese (Traditional)"));
    EXPECT_EQ(m.CurrentLanguage(), "Chinese (Traditional)");
    EXPECT_EQ(m.CurrentLanguageCode(), "zh-TW");
    EXPECT_EQ(m.GetTermTranslation("Start"), "開始");
    EXPECT_TRUE(m.SetCurrentLanguageCode("zh-TW"));  // already current: nothing raised
    EXPECT_EQ(changes, 1);

    // Made this late so that it counts just the two refused languages, one warning each. A refusal
    // must leave the current language as it was and raise no change.
    testing_support::LogCapture log;
    EXPECT_FALSE(m.SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(m.SetCurrentLanguageCode("tlh"));
    EXPECT_EQ(m.CurrentLanguageCode(), "zh-TW");
    EXPECT_EQ(log.Count("Warning: "), 2);
    EXPECT_EQ(changes, 1);
}

TEST(LocalizationManager, AFreshInstallTakesTheDevicesLanguage) {
    struct Case {
        std::string device;
        std::string expected;
    };
    // en-US is not among the offered languages and ends at zh-CN, not at the zh-TW that the other
    // tests' devices use.
    for (const auto& c : std::vector<Case>{{"zh-CN", "zh-CN"}, {"zh-TW", "zh-TW"}, {"en-US", "zh-CN"}}) {
        SCOPED_TRACE(c.device);
        LocalizedEngine t(l10n_test::SampleAssets(), c.device);
        EXPECT_EQ(LocalizationManager::Instance().CurrentLanguageCode(), c.expected);
        // Following the device must not store anything, or it would look like a choice made by the
        // user.
        EXPECT_FALSE(t->Prefs().HasKey(LocalizationManager::PrefsKey));
    }
}

TEST(LocalizationManager, TheChosenLanguageIsKeptAcrossARestart) {
    testing_support::TestEngine t;
    testing_support::LogCapture log;  // the app's own term files may not exist yet
    auto& m = LocalizationManager::Instance();
    EXPECT_EQ(m.CurrentLanguageCode(), "zh-TW");  // the device's default
    // Differs from the device's language on purpose: after the restart zh-CN can only come from
    // the stored preference.
    m.SetCurrentLanguageCode("zh-CN");
    EXPECT_EQ(t->Prefs().GetString("Language"), "zh-CN");
    t.Restart();
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguageCode(), "zh-CN");
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage(), "Chinese (Simplified)");
}

TEST(LocalizationManager, MissingOrDamagedTermsWarnOnceAndLeaveTheTableEmpty) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
    };
    // The second content is cut off after the colon; the third is valid JSON of the wrong kind, so
    // parsing alone does not catch it.
    const std::vector<Case> cases{
        {"missing", nullptr}, {"not json", "{ \"Start\": "}, {"not an object", "[1, 2]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir assets;
        // Made in the "missing" case too, so that the file is the one thing lacking there.
        std::filesystem::create_directories(assets.Path() / "localization");
        if (c.content) {
            ASSERT_TRUE(
                base::Files::WriteAllTextAtomic(assets.Path() / "localization" / "zh-TW.json", c.content));
        }
        // Has to come before the engine, or a warning given while that starts would be missed.
        testing_support::LogCapture log;
        LocalizedEngine t(assets.Path());
        auto& m = LocalizationManager::Instance();
        EXPECT_EQ(m.GetTranslation("Start"), std::nullopt);
        EXPECT_EQ(m.GetTermTranslation("Start"), "Start");
        // Counted after two lookups: a table that failed to load must not warn again for each term
        // asked.
        EXPECT_EQ(log.Count("Warning: "), 1);
        EXPECT_TRUE(log.Contains("zh-TW.json"));
    }
}
