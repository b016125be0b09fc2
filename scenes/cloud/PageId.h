#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace vexo::scene::cloud {

// A page id read as the page number it is written as ("12" is 12); nothing for text that is not
// a whole decimal number (signs, spaces and other characters included).
inline std::optional<int> PageNumberOf(const std::string& id) {
    int value = 0;
    const char* end = id.data() + id.size();
    const auto [at, error] = std::from_chars(id.data(), end, value);
    if (id.empty() || id.front() == '-' || error != std::errc{} || at != end) return std::nullopt;
    return value;
}

}  // namespace vexo::scene::cloud
