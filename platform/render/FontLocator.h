#pragma once

#include <optional>
#include <string>

namespace render {

// Where a font file is: its path and the face within it (a collection holds several).
struct FontLocation {
    std::string path;
    int faceIndex = 0;
};

// The font that UI texts are drawn with: one covering Simplified and Traditional Chinese and
// Latin.
//
// The environment variable VEXO_FONT_PATH, when set and not empty, names the font file to use
// (its first face) and nothing else is tried. Otherwise fontconfig is asked for
// "WenQuanYi Micro Hei" (Debian's fonts-wqy-microhei) or, failing that family, the best font it
// has for zh-cn; the match is taken only when it covers both zh-cn and zh-tw.
class FontLocator {
public:
    static constexpr const char* PathVariable = "VEXO_FONT_PATH";
    static constexpr const char* Family = "WenQuanYi Micro Hei";

    struct Result {
        std::optional<FontLocation> font;
        // Why there is none, for the log.
        std::string error;
    };

    // The override from the environment, when one is set.
    static std::optional<std::string> PathFromEnvironment();
    // `overridePath` (when given) or fontconfig's match, which is looked for once a process (the
    // first call without an override) and kept.
    static Result Locate(const std::optional<std::string>& overridePath);

private:
    static Result AskFontconfig();
};

}  // namespace render
