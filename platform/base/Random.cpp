#include "base/Random.h"

#include <algorithm>
#include <cmath>

namespace base {

namespace {

std::uint64_t SeedFromDevice() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random() : _engine(SeedFromDevice()) {}

Random::Random(std::uint64_t seed) : _engine(seed) {}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    std::uniform_int_distribution<std::int64_t> distribution(0, span - 1);
    return static_cast<int>(minInclusive + distribution(_engine));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 random bits cover every float step of [0, 1] at the top of the range; dividing by
    // 2^24 - 1 makes both 0 and 1 reachable.
    if (std::isnan(minInclusive) || std::isnan(maxInclusive)) return std::nanf("");
    constexpr double steps = static_cast<double>((1u << 24) - 1);
    const double t = static_cast<double>(_engine() >> 40) / steps;
    const double low = std::min(minInclusive, maxInclusive);
    const double high = std::max(minInclusive, maxInclusive);
    const auto value = static_cast<float>(low + (high - low) * t);
    // Rounding to float may step just past a bound.
    return std::clamp(value, static_cast<float>(low), static_cast<float>(high));
}

Key128 Random::NextKey128() {
    const std::uint64_t hi = _engine();
    return {hi, _engine()};
}

}  // namespace base
