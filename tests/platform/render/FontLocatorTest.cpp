/*
 * Checks that the machine running the tests has a font usable for Latin and both Chinese scripts,
 * and that an explicit path takes precedence over it. Given a path, Locate returns it without
 * opening it, so a wrong one fails only in FontFace; given none, it uses fontconfig's answer,
 * which it keeps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TextTestScene.h"
#include "render/FontLibrary.h"
#include "render/FontLocator.h"

TEST(FontLocator, FindsAnInstalledFontForBothChineseScriptsAndLatin) {
    const auto found = render::FontLocator::Locate(std::nullopt);
    ASSERT_TRUE(found.font) << found.error;
    EXPECT_TRUE(std::filesystem::is_regular_file(found.font->path)) << found.font->path;
    // One font file may hold several faces, so the path alone does not say which to open.
    render::FontFace face(render::FontLibrary::Create(), found.font->path, found.font->faceIndex);
    // 说 and 書 are only in one script each; A and ， are shared.
    for (const char32_t c : std::u32string(U"说書A，"))
        EXPECT_NE(FT_Get_Char_Index(face.Handle(), c), 0u)
            << static_cast<unsigned>(c) << " in " << face.Name();
}

TEST(FontLocator, ThePathSettingWinsOverFontconfig) {
    // Also after fontconfig's answer is kept.
    const auto kept = render::FontLocator::Locate(std::nullopt);
    ASSERT_TRUE(kept.font);
    const auto found = render::FontLocator::Locate(std::string("/no/such/font.ttf"));
    ASSERT_TRUE(found.font);
    EXPECT_EQ(found.font->path, "/no/such/font.ttf");
    EXPECT_THROW(render::FontFace(render::FontLibrary::Create(), found.font->path), render::FontError);
    {
        const render_test::ScopedEnvironment unset("VEXO_FONT_PATH", std::nullopt);
        EXPECT_FALSE(render::FontLocator::PathFromEnvironment());
    }
    {
        const render_test::ScopedEnvironment empty("VEXO_FONT_PATH", "");
        EXPECT_FALSE(render::FontLocator::PathFromEnvironment()) << "an empty setting is no setting";
    }
    const render_test::ScopedEnvironment set("VEXO_FONT_PATH", "/fonts/a.ttf");
    EXPECT_EQ(render::FontLocator::PathFromEnvironment(), "/fonts/a.ttf");
    EXPECT_EQ(render::FontLocator::Locate(render::FontLocator::PathFromEnvironment()).font->path,
              "/fonts/a.ttf");
    // VEXO_FONT_PATH is still set here: Locate does not read it by itself, and the paths passed
    // earlier have not replaced the kept answer.
    EXPECT_EQ(render::FontLocator::Locate(std::nullopt).font->path, kept.font->path);
}
