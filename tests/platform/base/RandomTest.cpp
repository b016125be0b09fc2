/*
 * Checks base::Random through properties of its output rather than through stored values: bounds,
 * spread, repeatability from a seed, and use for shuffling. The parameterised suites draw many
 * values per range and track the extremes, so they catch both a value outside the range and a
 * range that is never fully reached. Apart from one check on unseeded instances, every generator
 * has a fixed seed, so a run gives the same result each time.
 */
#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <numeric>
#include <ostream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "base/Random.h"

namespace {

using base::Key128;
using base::Random;

// High enough that the statistical bounds below hold with a wide margin; lowering it means
// widening them.
constexpr int Draws = 100'000;

struct IntRange {
    int min;
    int max;
    // GoogleTest finds PrintTo by argument lookup and uses it to show the parameter in failure
    // messages.
    friend void PrintTo(const IntRange& r, std::ostream* os) { *os << "[" << r.min << ", " << r.max << ")"; }
};

class RandomIntRange : public testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, StaysInsideHalfOpenRange) {
    const IntRange r = GetParam();
    Random random(7);
    // Starting from the opposite extremes lets the first draw replace both values.
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int i = 0; i < Draws; ++i) {
        const int v = random.Range(r.min, r.max);
        ASSERT_GE(v, r.min);
        ASSERT_LT(v, r.max);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Small ranges are covered end to end; the top value is max - 1, never max.
    if (static_cast<long long>(r.max) - r.min <= 100) {
        // A range of 99 values misses a given end in 100,000 draws with a chance of about e to the
        // power -1015, so reaching both ends can be demanded.
        EXPECT_EQ(lowest, r.min);
        EXPECT_EQ(highest, r.max - 1);
    }
}

// The range from INT_MIN to INT_MAX is 4294967295 wide, which does not fit in an int, so a width
// computed as a plain int would overflow. The ranges touching INT_MIN or INT_MAX check that adding
// the offset back stays in bounds.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         testing::Values(IntRange{0, 10}, IntRange{-3, 4}, IntRange{5, 6}, IntRange{-100, -1},
                                         IntRange{INT_MIN, INT_MAX}, IntRange{INT_MAX - 2, INT_MAX},
                                         IntRange{INT_MIN, INT_MIN + 3}));

TEST(Random, EmptyIntRangeGivesMin) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, IntRangeIsUniform) {
    Random random(11);
    std::array<int, 10> counts{};
    for (int i = 0; i < Draws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 10))];
    for (const int count : counts) {
        // Expected 10000 each; a 5% band is about five standard deviations.
        EXPECT_NEAR(count, Draws / 10, Draws / 200);
    }
}

struct FloatRange {
    float min;
    float max;
    friend void PrintTo(const FloatRange& r, std::ostream* os) {
        *os << "[" << r.min << ", " << r.max << "]";
    }
};

class RandomFloatRange : public testing::TestWithParam<FloatRange> {};

// Unlike the int overload, the float one may return its upper bound and accepts its bounds in
// either order, so the expected limits are sorted first.
TEST_P(RandomFloatRange, StaysInsideClosedRange) {
    const FloatRange r = GetParam();
    const float low = std::min(r.min, r.max);
    const float high = std::max(r.min, r.max);
    Random random(3);
    float lowest = high;
    float highest = low;
    double sum = 0;
    for (int i = 0; i < Draws; ++i) {
        const float v = random.Range(r.min, r.max);
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_GE(v, low);
        ASSERT_LE(v, high);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    // Taken in double because FLT_MAX minus -FLT_MAX overflows a float to infinity.
    const double width = static_cast<double>(high) - low;
    EXPECT_LT(lowest - static_cast<double>(low), width * 0.001);
    EXPECT_LT(static_cast<double>(high) - highest, width * 0.001);
    // The mean of 100,000 uniform draws has a standard deviation of about 0.0009 of the width, so
    // 1% leaves roughly eleven deviations.
    EXPECT_NEAR(sum / Draws, (static_cast<double>(low) + high) / 2, width * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRange,
                         testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{-1.5f, 2.5f},
                                         FloatRange{2.5f, -1.5f}, FloatRange{1000.0f, 1000.5f},
                                         FloatRange{-FLT_MAX, FLT_MAX}));

TEST(Random, DegenerateFloatRanges) {
    Random random(5);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    // NaN in either bound must reach the result, not turn into an ordinary number.
    EXPECT_TRUE(std::isnan(random.Range(NAN, 1.0f)));
    EXPECT_TRUE(std::isnan(random.Range(0.0f, NAN)));
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, SeedFixesTheSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1'000'000);
        ASSERT_EQ(va, b.Range(0, 1'000'000));
        // Once a difference is found, the short circuit stops drawing from c; a and b still
        // advance together.
        differs = differs || va != c.Range(0, 1'000'000);
    }
    EXPECT_TRUE(differs);
    // Unseeded instances draw their seeds from the device.
    Random d, e;
    EXPECT_NE(d.NextKey128(), e.NextKey128());
}

TEST(Random, KeysOrderAsOneUnsignedNumber) {
    // The first member is the more significant half, so {1, 0} ranks above {0, UINT64_MAX}. The
    // extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_LT((Key128{0, UINT64_MAX}), (Key128{1, 0}));
    EXPECT_LT((Key128{1, 2}), (Key128{1, 3}));
    EXPECT_EQ((Key128{4, 5}), (Key128{4, 5}));
    EXPECT_GT((Key128{UINT64_MAX, 0}), (Key128{1, UINT64_MAX}));

    Random random(9);
    std::set<Key128> keys;
    for (int i = 0; i < 10'000; ++i) keys.insert(random.NextKey128());
    EXPECT_EQ(keys.size(), 10'000u);
}

TEST(Random, ShufflesByKeysAndAsAGenerator) {
    Random random(21);
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);

    // Sorting by fresh keys is a shuffle: same cards, new order.
    std::vector<std::pair<Key128, int>> keyed;
    for (const int card : cards) keyed.emplace_back(random.NextKey128(), card);
    // Pairs compare by key first; the card would decide the order only between equal keys.
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> byKeys;
    for (const auto& entry : keyed) byKeys.push_back(entry.second);
    EXPECT_NE(byKeys, cards);
    EXPECT_TRUE(std::is_permutation(byKeys.begin(), byKeys.end(), cards.begin()));

    std::vector<int> shuffled = cards;
    // Passed as an lvalue, so the shuffle advances this same generator. The order it produces
    // depends on the standard library, which is why only the set of cards is checked.
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    EXPECT_NE(shuffled, cards);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), cards.begin()));
}

}  // namespace

TEST(Random, SeedStartsTheSequenceAfresh) {
    Random seeded(99);
    Random reseeded(1);
    // Moves the state on first, so the test shows that Seed discards earlier draws.
    reseeded.NextUInt64();
    reseeded.Seed(99);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(reseeded.NextUInt64(), seeded.NextUInt64());
}
