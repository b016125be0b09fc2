#pragma once

#include <string>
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

}  // namespace app
