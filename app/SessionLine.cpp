#include "app/SessionLine.h"

#include <stdexcept>

#include <fmt/format.h>

namespace app {

namespace {

// The length of the UTF-8 sequence at `i` and its code point; 0 when the bytes there are not
// one (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xe0) == 0xc0) {
        length = 2;
        codePoint = lead & 0x1f;
        smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        codePoint = lead & 0x0f;
        smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3f);
    }
    if (codePoint < smallest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8Sequence(text, i, codePoint);
        std::string piece;
        std::size_t width = 1;
        if (length == 0) {
            piece = fmt::format("\\x{:02x}", static_cast<unsigned char>(text[i]));
        } else if (codePoint == '\n') {
            piece = "\\n";
        } else if (codePoint == '\t') {
            piece = "\\t";
        } else if (codePoint == '\r') {
            piece = "\\r";
        } else if (codePoint < 0x20 || codePoint == 0x7f) {
            piece = fmt::format("\\x{:02x}", static_cast<unsigned>(codePoint));
        } else if (codePoint >= 0x80 && codePoint <= 0x9f) {
            piece = fmt::format("\\u{:04x}", static_cast<unsigned>(codePoint));
        } else {
            piece = std::string(text.substr(i, length));
        }
        if (piece.front() == '\\') width = piece.size();
        if (chars + width > maxChars) {
            out += "…";
            break;
        }
        out += piece;
        chars += width;
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::vector<std::string> SplitSessionLine(const std::string& line) {
    std::vector<std::string> words;
    std::string current;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(current));
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (quoted) throw std::invalid_argument("unterminated quote");
    if (inWord) words.push_back(std::move(current));
    return words;
}

}  // namespace app
