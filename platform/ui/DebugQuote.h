#pragma once

#include <string>
#include <string_view>

namespace ui {

// `text` in double quotes on one line, for the console's tree (quotes, backslashes and line
// breaks escaped).
inline std::string DebugQuote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

inline const char* DebugBool(bool value) {
    return value ? "True" : "False";
}

}  // namespace ui
