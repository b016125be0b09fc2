/*
 * Splits an HTTP status line into version, code and reason, and joins them again with single
 * spaces between. A nullopt from Parse() also tells the caller that a line is something else, such
 * as a header.
 */
#include "web/StatusLine.h"

#include <charconv>

namespace web {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<StatusLine> StatusLine::Parse(std::string_view line) {
    line = Trim(line);
    constexpr std::string_view kPrefix = "HTTP/";
    if (line.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    line.remove_prefix(kPrefix.size());
    const auto versionEnd = line.find(' ');
    // "HTTP/2" alone has no space after the version, hence no code, and is rejected.
    if (versionEnd == std::string_view::npos || versionEnd == 0) return std::nullopt;
    StatusLine status;
    status.version = std::string(line.substr(0, versionEnd));
    const std::string_view rest = Trim(line.substr(versionEnd + 1));
    // Parsing stops at the first non-digit: "404 Not Found" gives 404, and the trimmed remainder
    // becomes the reason.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), status.code);
    if (error != std::errc() || end == rest.data()) return std::nullopt;
    status.reason = std::string(Trim(rest.substr(static_cast<std::size_t>(end - rest.data()))));
    return status;
}

std::string StatusLine::Text() const {
    std::string text = "HTTP/" + version + " " + std::to_string(code);
    if (!reason.empty()) text += " " + reason;
    return text;
}

}  // namespace web
