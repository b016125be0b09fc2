/*
 * Feeds a table of byte strings to render::DecodeUtf8 and compares the code points that come back.
 * Together the rows fix how many U+FFFD bad input yields: one for a cut-short run that could still
 * have begun a character, otherwise one for each byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Utf8.h"

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadPart) {
    struct Case {
        // A literal converted to std::string ends at its first NUL, so the last row passes its
        // length, 3.
        std::string bytes;
        std::u32string expected;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"", U"", "empty"},
        {"Abc", U"Abc", "ASCII"},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", U"你好", "three-byte characters"},
        {"\xc3\xa9\xf0\x9f\x98\x80", U"é😀", "two- and four-byte characters"},
        {"\xef\xbf\xbd", U"\uFFFD", "the replacement character itself"},
        {"\xf4\x8f\xbf\xbf", U"\U0010FFFF", "the last code point"},
        {"a\x80z", U"a\uFFFDz", "a stray continuation byte"},
        {"\xff\xfe", U"\uFFFD\uFFFD", "bytes that never occur"},
        {"\xc0\xaf", U"\uFFFD\uFFFD", "an overlong slash (C0 never leads)"},
        {"\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD", "an overlong three-byte form"},
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD", "a surrogate"},
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", "past U+10FFFF"},
        {"\xe4\xbd", U"\uFFFD", "a character cut short at the end"},
        {"\xe4\xbdZ", U"\uFFFDZ", "a character cut short before another"},
        {"\xf0\x9f\x98\xe4\xbd\xa0", U"\uFFFD你", "a cut four-byte form before a good character"},
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3), "a NUL is a character"},
    };
    // EXPECT rather than ASSERT, so a failing row does not hide those after it.
    for (const auto& c : cases) EXPECT_EQ(render::DecodeUtf8(c.bytes), c.expected) << c.why;
}
