/*
 * Checks the components that keep a scene object's text or sprite in step with the current
 * language. Localize looks up its term and writes the result into the text or image beside it,
 * again after each language change; LocalizationParamsManager fills named placeholders into that
 * result, or into the plain text where no Localize is present. The expected strings come from the
 * sample term files.
 */
#include <gtest/gtest.h>

#include "LocalizedEngine.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationManager.h"
#include "l10n/LocalizationParamsManager.h"
#include "l10n/Localize.h"
#include "ui/Image.h"
#include "ui/Text.h"

using namespace l10n;
using l10n_test::LocalizedEngine;

TEST(Localize, ShowsTheTermsTranslationAndFollowsLanguageChanges) {
    LocalizedEngine t(l10n_test::SampleAssets(), "zh-CN");
    auto& o = t->CreateObject("StartLabel");
    auto& text = o.AddComponent<ui::Text>("Start");
    auto& localize = o.AddComponent<Localize>();
    EXPECT_EQ(text.GetText(), "Start");  // no term yet
    localize.SetTerm("Start");
    EXPECT_EQ(localize.Term(), "Start");
    EXPECT_EQ(text.GetText(), "开始");

    // Inactive texts follow too, so the tree shows them translated.
    auto& hidden = t->CreateObject("Hidden");
    auto& hiddenText = hidden.AddComponent<ui::Text>();
    hidden.AddComponent<Localize>("Start");
    hidden.SetActive(false);
    int localized = 0;
    // Subscribed after SetTerm, so the count of 1 below belongs to the language change alone.
    localize.OnLocalized().Subscribe([&](rx::Unit) { ++localized; });

    LocalizationManager::Instance().SetCurrentLanguage("Chinese (Traditional)");
    EXPECT_EQ(text.GetText(), "開始");
    EXPECT_EQ(hiddenText.GetText(), "開始");
    EXPECT_EQ(text.DebugState(), "\"開始\"");
    EXPECT_EQ(localized, 1);

    // A term on an image names its sprite.
    auto& cover = t->CreateObject("Cover");
    auto& image = cover.AddComponent<ui::Image>();
    cover.AddComponent<Localize>("Start");
    EXPECT_EQ(image.SpriteName(), "開始");

    // Destroyed, it stops listening.
    t->Destroy(o);
    t->Step();
    LocalizationManager::Instance().SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(hiddenText.GetText(), "开始");
}

TEST(LocalizationParamsManager, FillsNamedParametersIntoTheTranslation) {
    LocalizedEngine t(l10n_test::SampleAssets(), "zh-CN");
    auto& o = t->CreateObject("Progress");
    auto& text = o.AddComponent<ui::Text>();
    // With no value set yet, the placeholder has to survive the first translation, or a later
    // value would find nothing to replace.
    auto& params = o.AddComponent<LocalizationParamsManager>();
    o.AddComponent<Localize>("Loading");
    EXPECT_EQ(text.GetText(), "加载中 {[Progress]}%");  // unknown parameters stay as written

    params.SetParameterValue("Progress", "40");
    EXPECT_EQ(text.GetText(), "加载中 40%");
    // The third argument holds back the update: the value is stored, but the text shows 40 until
    // Refresh.
    params.SetParameterValue("Progress", "70", false);
    EXPECT_EQ(text.GetText(), "加载中 40%");
    params.Refresh();
    EXPECT_EQ(text.GetText(), "加载中 70%");
    // Parameter values outlive the change of language; the 70 is filled into the new translation.
    LocalizationManager::Instance().SetCurrentLanguageCode("zh-TW");
    EXPECT_EQ(text.GetText(), "載入中 70%");
}

TEST(LocalizationParamsManager, WithoutALocalizeFillsTheTextAsItWasSet) {
    LocalizedEngine t;
    auto& o = t->CreateObject("Pages");
    auto& text = o.AddComponent<ui::Text>("{[CurrentPage]} / {[TotalPages]}");
    auto& params = o.AddComponent<LocalizationParamsManager>();
    params.SetParameterValue("TotalPages", "12", false);
    params.SetParameterValue("CurrentPage", "3");
    EXPECT_EQ(text.GetText(), "3 / 12");
    // Works only if the pattern is remembered: the text now reads "3 / 12" and has no placeholder
    // left to fill.
    params.SetParameterValue("CurrentPage", "4");
    EXPECT_EQ(text.GetText(), "4 / 12");
    // A new text set from elsewhere becomes the new pattern.
    text.SetText("Page {[CurrentPage]}");
    params.Refresh();
    EXPECT_EQ(text.GetText(), "Page 4");
    EXPECT_EQ(params.GetParameterValue("TotalPages"), std::optional<std::string>("12"));
    EXPECT_EQ(params.GetParameterValue("Heart"), std::nullopt);
}
