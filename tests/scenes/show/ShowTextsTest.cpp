#include <gtest/gtest.h>

#include <string>

#include "l10n/LocalizationManager.h"
#include "l10n/Localize.h"
#include "scenes/show/ShowTestScene.h"

namespace {

using namespace show_test;

// Every text of the cake editor, the effects and the match game has its words in both languages.
TEST(ShowCakeAndMatchTexts, EveryTermIsTranslatedInBothLanguages) {
    ShowTestScene scene;
    auto& l10n = l10n::LocalizationManager::Instance();
    for (const char* code : {"zh-CN", "zh-TW"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(l10n.SetCurrentLanguageCode(code));
        int terms = 0;
        for (const char* view : {kEditor, kEffect, kMatch})
            for (auto* localize : scene.Find(view).GetComponentsInChildren<l10n::Localize>(true)) {
                ++terms;
                EXPECT_TRUE(l10n.GetTranslation(localize->Term())) << localize->Term();
            }
        EXPECT_GE(terms, 10);
    }
}

}  // namespace
