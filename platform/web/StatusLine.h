#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace web {

// The first line of an HTTP response: "HTTP/1.1 404 Not Found", "HTTP/2 200".
struct StatusLine {
    std::string version;  // "1.1", "2"
    long code = 0;
    std::string reason;  // may be empty

    // nullopt for a line that is not a status line (a header line, the blank line).
    static std::optional<StatusLine> Parse(std::string_view line);
    // "HTTP/" + version + " " + code, then " " + reason when there is one.
    std::string Text() const;
};

}  // namespace web
