#pragma once

#include <compare>
#include <cstdint>
#include <random>

namespace base {

// A 128-bit random value, ordered as one unsigned number (hi first); used as a sort key when
// shuffling.
struct Key128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    friend constexpr bool operator==(const Key128&, const Key128&) = default;
    friend constexpr auto operator<=>(const Key128&, const Key128&) = default;
};

// A source of random numbers with its own generator (a 64-bit Mersenne twister), seeded from
// std::random_device unless a seed is given. One instance is not safe to share between threads.
// It is also a uniform random bit generator, so it can drive std::shuffle and the <random>
// distributions directly.
class Random {
public:
    using result_type = std::uint64_t;

    Random();
    explicit Random(std::uint64_t seed);

    // Starts the sequence afresh, as Random(seed) would.
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty
    // (maxExclusive <= minInclusive).
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends possible; the bounds may come in
    // either order.
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    Key128 NextKey128();
    std::uint64_t NextUInt64() { return _engine(); }

    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()() { return _engine(); }

private:
    std::mt19937_64 _engine;
};

}  // namespace base
