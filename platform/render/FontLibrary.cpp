/*
 * Starts FreeType, opens font faces and turns FreeType's error codes into FontError messages. Each
 * FontFace shares ownership of its library, so a caller may drop its own pointer once the face is
 * open.
 */
#include "render/FontLibrary.h"

#include <utility>

#include <fmt/format.h>

namespace render {
namespace {

struct ErrorText {
    int code;
    const char* text;
};

// FreeType's error table, built from its own list of codes and messages.
#undef FTERRORS_H_
// These macros shape what fterrors.h expands to: each error becomes a {code, message} initialiser,
// and the end macro adds a null-text entry and closes the array, semicolon included.
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST \
    { 0, nullptr }        \
    }                     \
    ;
constexpr ErrorText ErrorTexts[] =
#include <freetype/fterrors.h>

}  // namespace

std::shared_ptr<FontLibrary> FontLibrary::Create() {
    FT_Library library = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&library))
        throw FontError(fmt::format("FreeType cannot start: {}", FreeTypeErrorText(error)));
    return std::shared_ptr<FontLibrary>(new FontLibrary(library));
}

FontFace::FontFace(std::shared_ptr<FontLibrary> library, const std::string& path, int index)
    : _library(std::move(library)) {
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(_library->Handle(), path.c_str(), index, &face))
        throw FontError(fmt::format("\"{}\" cannot be opened as a font: {}", path, FreeTypeErrorText(error)));
    // The handle takes the face before the scalability check, so the throw below still closes it.
    _face.reset(face);
    if (!FT_IS_SCALABLE(face)) throw FontError(fmt::format("\"{}\" is not a scalable font", path));
}

std::string FontFace::Name() const {
    std::string name = _face->family_name ? _face->family_name : "";
    if (_face->style_name && *_face->style_name) name += fmt::format(" {}", _face->style_name);
    return name;
}

std::string FreeTypeErrorText(FT_Error error) {
    for (const auto& e : ErrorTexts)
        if (e.text && e.code == error) return e.text;
    // Codes that the table lacks are reported by number.
    return fmt::format("FreeType error {}", error);
}

}  // namespace render
