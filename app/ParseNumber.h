#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace app {

// The number one whole word spells, when it lies in [min, max]: decimal digits with an optional
// sign, and for floating-point types a fraction and an exponent. Anything else spells none: text
// before or after the number, hexadecimal, NaN, infinities, a value beyond the type's range.
// The one parser of the host's numbers (the command line's and the console's).
template <typename T>
std::optional<T> ParseNumber(std::string_view word, T min, T max) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (word.size() > 1 && word[0] == '+' && word[1] != '+' && word[1] != '-') word.remove_prefix(1);
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace app
