#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "base/Random.h"
#include "scenes/game/model/GameModel.h"
#include "scenes/game/model/RandomOrder.h"
#include "support/LogCapture.h"

namespace {

using vexo::scene::game::model::GameModel;
using Item = GameModel::Item;
using testing_support::LogCapture;

std::shared_ptr<GameModel::Settings> Slots(const std::vector<int>& scores, int start = 0, int max = 30) {
    auto settings = std::make_shared<GameModel::Settings>();
    settings->score = start;
    settings->maxScore = max;
    for (std::size_t i = 0; i < scores.size(); ++i)
        settings->items.push_back(Item{static_cast<int>(i), scores[i], 0, Item::MiniGameType::None});
    return settings;
}

bool IsPermutation(std::vector<int> order, int n) {
    std::sort(order.begin(), order.end());
    for (int i = 0; i < n; ++i)
        if (order.size() != static_cast<std::size_t>(n) || order[static_cast<std::size_t>(i)] != i)
            return false;
    return true;
}

TEST(GameModel, OrdersNeverRepeatASlotAcrossTheirSeamAndTheFirstNeverStartsWithSlotZero) {
    for (int slots : {2, 3, 8}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << slots << " slots, seed " << seed);
            base::Random random(seed);
            // Hearts enough that no loss is deferred.
            GameModel model(Slots(std::vector<int>(static_cast<std::size_t>(slots), 1)), random);
            model.Init();
            ASSERT_NE(model.Order().front(), 0);
            int previous = -1;
            for (int order = 0; order < 5; ++order) {
                std::vector<int> chosen;
                for (int spin = 0; spin < slots; ++spin) {
                    model.GetSpinItemCount();
                    chosen.push_back(model.CurrentItem().id);
                }
                // Every slot once per order; the last of one is never the first of the next.
                EXPECT_TRUE(IsPermutation(chosen, slots));
                EXPECT_NE(chosen.front(), previous);
                previous = chosen.back();
                EXPECT_EQ(model.OrderPosition(), 0);
            }
        }
    }
}

TEST(GameModel, TheStepCountIsThreeToFiveTurnsPlusTheChosenSlot) {
    std::set<int> turnsSeen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        base::Random random(seed);
        GameModel model(Slots({1, 2, 3, 4, 5, 6, 7, 8}), random);
        model.Init();
        for (int spin = 0; spin < 8; ++spin) {
            const int count = model.GetSpinItemCount();
            const int r = model.CurrentItem().id;
            EXPECT_EQ((count - r) % 8, 0);
            const int turns = (count - r) / 8;
            EXPECT_GE(turns, 3);
            EXPECT_LE(turns, 5);
            turnsSeen.insert(turns);
        }
    }
    EXPECT_EQ(turnsSeen, (std::set<int>{3, 4, 5}));
}

// Finds a seed whose first order starts with a slot of negative score (draws are seeded, so this
// is the same seed every run).
std::uint64_t SeedStartingWithALoss(const std::vector<int>& scores) {
    for (std::uint64_t seed = 1;; ++seed) {
        base::Random random(seed);
        GameModel model(Slots(scores), random);
        model.Init();
        if (scores[static_cast<std::size_t>(model.Order().front())] < 0) return seed;
    }
}

TEST(GameModel, ALossDrawnWhileHeartsAreFewWaitsOnePosition) {
    const std::vector<int> scores{2, -2, -3, 1, 3, -1};
    struct Case {
        int score;
        bool deferred;
    };
    // |min score| is 3: below it a loss waits; at or above it nothing changes.
    const Case cases[] = {{-4, true}, {0, true}, {1, true}, {2, true}, {3, false}, {10, false}};
    const std::uint64_t seed = SeedStartingWithALoss(scores);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        base::Random random(seed);
        GameModel model(Slots(scores), random);
        model.Init();
        model.Score = c.score;
        const auto before = model.Order();
        model.GetSpinItemCount();
        if (c.deferred) {
            // The next slot comes forward whatever its score; the loss stands one position later.
            EXPECT_EQ(model.CurrentItem().id, before[1]);
            EXPECT_EQ(model.Order()[0], before[1]);
            EXPECT_EQ(model.Order()[1], before[0]);
        } else {
            EXPECT_EQ(model.CurrentItem().id, before[0]);
            EXPECT_EQ(model.Order(), before);
        }
    }
}

TEST(GameModel, OneSwapOnlyAndALossAtTheLastPositionIsTaken) {
    // Two losses: whichever comes forward is taken all the same.
    const std::vector<int> scores{-2, -3};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        base::Random random(seed);
        GameModel model(Slots(scores, 1), random);
        model.Init();
        const auto before = model.Order();
        model.GetSpinItemCount();
        EXPECT_EQ(model.CurrentItem().id, before[1]);
        // The second spin stands at the order's last position: kept, no swap into the next order.
        const auto second = model.Order()[1];
        model.GetSpinItemCount();
        EXPECT_EQ(model.CurrentItem().id, second);
        EXPECT_NE(model.Order().front(), second);
    }
}

TEST(GameModel, ClampScoreCapsWonHeartsAtTheMaximumAndPaysLossesInFull) {
    struct Case {
        int score;
        int slot;
        int expected;
    };
    const Case cases[] = {{28, 5, 2}, {25, 5, 5}, {29, 1, 1}, {1, -3, -3}, {0, -2, -2}, {-4, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " + " << c.slot);
        base::Random random(1);
        GameModel model(Slots({c.slot, c.slot}, 0, 30), random);
        model.Init();
        model.Score = c.score;
        model.GetSpinItemCount();
        EXPECT_EQ(model.ClampScore(), c.expected);
    }
}

TEST(GameModel, ARestartResetsTheHeartsAndDrawsAFreshOrderNotStartingWithZero) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        base::Random random(seed);
        GameModel model(Slots({1, 2, 3, 4}, 5), random);
        model.Init();
        for (int spin = 0; spin < 3; ++spin) model.GetSpinItemCount();
        model.Score = 17;
        model.Init();
        EXPECT_EQ(model.Score, 5);
        EXPECT_EQ(model.OrderPosition(), 0);
        EXPECT_NE(model.Order().front(), 0);
    }
}

TEST(GameModel, FewerThanTwoSlotsAreRefusedAndUnknownGamesAreErrors) {
    for (int slots : {0, 1}) {
        SCOPED_TRACE(slots);
        base::Random random(1);
        GameModel model(Slots(std::vector<int>(static_cast<std::size_t>(slots), 2)), random);
        EXPECT_THROW(model.Init(), std::invalid_argument);
    }
    base::Random random(1);
    GameModel model(Slots({1, 2}), random);
    EXPECT_THROW(model.GetSpinItemCount(), std::logic_error);
    EXPECT_THROW(model.GetMemoryGameData(0), std::out_of_range);
    EXPECT_THROW(model.GetArGameData(0), std::out_of_range);
}

TEST(GameModel, TheLogNamesEachChosenSlotAndEachReshuffle) {
    LogCapture log;
    base::Random random(3);
    GameModel model(Slots({1, 2}), random);
    model.Init();
    model.GetSpinItemCount();
    EXPECT_TRUE(log.Contains("id:" + std::to_string(model.CurrentItem().id)));
    // With two slots half of all shuffles start with the remembered slot.
    for (int spin = 0; spin < 20; ++spin) model.GetSpinItemCount();
    EXPECT_TRUE(log.Contains("refresh"));
}

// Over many seeded orders every slot takes every position about equally often.
TEST(RandomOrder, EverySlotTakesEveryPositionAboutEquallyOften) {
    constexpr int n = 8;
    constexpr int draws = 16000;
    std::array<std::array<int, n>, n> counts{};
    base::Random random(20270101);
    for (int d = 0; d < draws; ++d) {
        const auto order = vexo::scene::game::model::RandomOrder(n, random);
        ASSERT_TRUE(IsPermutation(order, n));
        for (int pos = 0; pos < n; ++pos)
            ++counts[static_cast<std::size_t>(order[static_cast<std::size_t>(pos)])]
                    [static_cast<std::size_t>(pos)];
    }
    const double expected = static_cast<double>(draws) / n;
    double chi2 = 0;
    for (const auto& row : counts)
        for (int c : row) chi2 += (c - expected) * (c - expected) / expected;
    // 49 degrees of freedom: 95.0 is exceeded by chance with a probability of about 1e-4.
    EXPECT_LT(chi2, 95.0);
    // Too even a spread (orders dealt in turn rather than drawn) would fall far below.
    EXPECT_GT(chi2, 15.0);
}

}  // namespace
