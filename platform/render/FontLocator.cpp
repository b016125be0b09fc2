/*
 * Picks the font file for UI texts, either the caller's override or fontconfig's best match.
 * Locate returns an override unchecked, as face 0; without one it returns the result of
 * AskFontconfig, which builds a pattern, matches it and accepts the match only if its language
 * coverage suffices. That result is a process-wide static, so a failure is kept as well and fonts
 * installed later go unnoticed.
 */
#include "render/FontLocator.h"

#include <cstdlib>
#include <memory>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

namespace render {
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct LangSetDeleter {
    void operator()(FcLangSet* langs) const { FcLangSetDestroy(langs); }
};

using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using LangSet = std::unique_ptr<FcLangSet, LangSetDeleter>;

const FcChar8* Chars(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

bool Covers(const FcPattern& font, const char* lang) {
    FcLangSet* langs = nullptr;
    // The language set still belongs to the pattern, so it must not be destroyed here.
    if (FcPatternGetLangSet(&font, FC_LANG, 0, &langs) != FcResultMatch) return false;
    // Only an exact match counts: a font that has the language for another territory alone gives
    // FcLangDifferentTerritory and is refused.
    return FcLangSetHasLang(langs, Chars(lang)) == FcLangEqual;
}

}  // namespace

std::optional<std::string> FontLocator::PathFromEnvironment() {
    const char* value = std::getenv(PathVariable);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

FontLocator::Result FontLocator::Locate(const std::optional<std::string>& overridePath) {
    if (overridePath) return {FontLocation{*overridePath, 0}, {}};
    // Loading fontconfig's configuration and fonts costs milliseconds: it is asked once a process.
    static const Result found = AskFontconfig();
    return found;
}

FontLocator::Result FontLocator::AskFontconfig() {
    const Config config(FcInitLoadConfigAndFonts());
    if (!config) return {std::nullopt, "fontconfig cannot load its configuration"};
    const Pattern pattern(FcPatternCreate());
    const LangSet langs(FcLangSetCreate());
    if (!pattern || !langs) return {std::nullopt, "fontconfig is out of memory"};
    FcPatternAddString(pattern.get(), FC_FAMILY, Chars(Family));
    FcLangSetAdd(langs.get(), Chars("zh-cn"));
    FcLangSetAdd(langs.get(), Chars("zh-tw"));
    // The pattern stores its own copy, so langs is still freed here.
    FcPatternAddLangSet(pattern.get(), FC_LANG, langs.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern: first the
    // configuration's rules, then defaults for what is still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    // Matching yields the closest font even when the family is not installed, which is why
    // coverage is checked below.
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match || result != FcResultMatch)
        return {std::nullopt, fmt::format("fontconfig has no font for \"{}\" or zh-cn", Family)};
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return {std::nullopt, "fontconfig's match has no file"};
    // The string belongs to the match and dies with it, so the path is copied.
    const std::string path(reinterpret_cast<const char*>(file));
    if (!Covers(*match, "zh-cn") || !Covers(*match, "zh-tw"))
        return {
            std::nullopt,
            fmt::format("no installed font covers zh-cn and zh-tw (the best match, \"{}\", does not)", path)};
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    return {FontLocation{path, index}, {}};
}

}  // namespace render
