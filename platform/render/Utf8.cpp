/*
 * Decodes UTF-8 in one forward pass, without failing on bad input. The lead byte sets the length
 * and the limits of the second byte; the remaining bytes then add six bits each.
 */
#include "render/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace render {
namespace {

bool IsContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough and the string does not
    // grow in the loop.
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must fall in (which rules out
        // overlong forms, surrogates and values past U+10FFFF).
        int length = 0;
        std::uint8_t low = 0x80, high = 0xBF;
        char32_t value = 0;
        // C0 and C1 are left out, since they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, value = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, value = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < length; ++k, ++j) {
            if (j >= n) {
                complete = false;
                break;
            }
            const auto b = static_cast<std::uint8_t>(text[j]);
            const bool inRange = k == 1 ? (b >= low && b <= high) : IsContinuation(b);
            if (!inRange) {
                complete = false;
                break;
            }
            // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
            value = (value << 6) | (b & 0x3F);
        }
        out.push_back(complete ? value : ReplacementCharacter);
        // After a failure j stands on the byte that did not fit, which is examined afresh: E2 82
        // 41 gives U+FFFD and then 'A'. As j is at least i + 1, the loop always advances.
        i = j;
    }
    return out;
}

}  // namespace render
