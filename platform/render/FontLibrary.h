#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <freetype/freetype.h>
#include <ft2build.h>

namespace render {

// FreeType could not start or could not open a font file.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One FreeType library instance. Faces opened from it keep it alive.
class FontLibrary {
public:
    // Throws FontError when FreeType cannot start.
    [[nodiscard]] static std::shared_ptr<FontLibrary> Create();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Library Handle() const { return _library.get(); }

private:
    struct Deleter {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };

    explicit FontLibrary(FT_Library library) : _library(library) {}

    std::unique_ptr<FT_LibraryRec_, Deleter> _library;
};

// One face of a font file (a collection holds several), open for as long as this lives.
class FontFace {
public:
    // Opens face `index` of the file at `path`; throws FontError when it cannot be opened or is
    // not a scalable font.
    FontFace(std::shared_ptr<FontLibrary> library, const std::string& path, int index = 0);

    FT_Face Handle() const { return _face.get(); }
    // "family style", e.g. "WenQuanYi Micro Hei Regular".
    std::string Name() const;

private:
    struct Deleter {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };

    // Declared first so that the face is closed before its library.
    std::shared_ptr<FontLibrary> _library;
    std::unique_ptr<FT_FaceRec_, Deleter> _face;
};

// FreeType's message for an error code.
std::string FreeTypeErrorText(FT_Error error);

}  // namespace render
