#pragma once

#include <string>
#include <string_view>

namespace render {

// What a byte sequence that is not well-formed UTF-8 stands for.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// The code points of UTF-8 `text`. Each maximal part of an ill-formed sequence (a stray
// continuation byte, a lead byte without its continuations, an overlong form, a surrogate, a value
// past U+10FFFF, a byte that never occurs in UTF-8) becomes one U+FFFD, and decoding goes on with
// the next byte that may start a character, so nothing is lost but the bad bytes.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace render
