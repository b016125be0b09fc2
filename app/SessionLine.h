#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One command of a session: its words, split at spaces, a double-quoted word keeping its spaces.
struct SessionLine {
    int number = 0;
    std::vector<std::string> words;
};

// Splits a line; a '#' outside quotes starts a comment. Throws std::invalid_argument for an
// unterminated quote.
std::vector<std::string> SplitSessionLine(const std::string& line);

// How error lines show what a session wrote: control characters escaped (\n, \t, \r, \xNN,
// \u0080 to \u009f), bytes that are not UTF-8 as \xNN, and text longer than `maxChars`
// characters (escapes counted as written) cut there and ended with an ellipsis.
inline constexpr std::size_t kShownChars = 80;
std::string Printable(std::string_view text, std::size_t maxChars = kShownChars);

}  // namespace app
