/*
 * Drives the memory mini game inside a running app, using taps and waits, and checks the deal, the
 * preview, the judging of pairs, completion and leaving. MemoryRig opens the game scene with a
 * seed, starts the mini game by firing its open signal and notes the engine time of each
 * "GameCompleted" it sends. Tests open the game first, then read its cards and wait out the
 * six-second preview before tapping. Timing checks allow a few frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/game/GameSceneSupport.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/component/miniGame/MemoryGame.h"
#include "support/LogCapture.h"
#include "ui/GameEvents.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using namespace game_test;
using testing_support::LogCapture;
using vexo::scene::game::view::component::miniGame::MemoryGame;
namespace signal = vexo::scene::game::signal;

using Card = MemoryGame::Card;

// Three pictures a side make the six cards and the modulus of 3 that the deal test relies on;
// changing a length means changing those numbers too.
const std::vector<std::string> kA{"a0", "a1", "a2"};
const std::vector<std::string> kB{"b0", "b1", "b2"};

// The listener captures this, so a rig must stay where it was built: a copy or a move would leave
// the callback pointing at the old object.
struct MemoryRig {
    AppHarness app;
    std::vector<double> completed;
    ui::GameEvents::ListenerId listener = 0;

    explicit MemoryRig(std::uint64_t seed = 7) {
        OpenGame(app, seed);
        listener = ui::GameEvents::AddListener([this](const ui::GameEventMessage& m) {
            // Matching the source as well as the name keeps a "GameCompleted" sent by another
            // object out of the list.
            if (m.eventName == "GameCompleted" && m.source.Get() == &Game().GameObject())
                completed.push_back(Now());
        });
    }
    // The body runs before the members are destroyed, so the callback is gone while the app it
    // reads is still alive.
    ~MemoryRig() { ui::GameEvents::RemoveListener(listener); }

    MemoryGame& Game() { return Get<MemoryGame>(app, kMemory); }
    double Now() { return app.Engine().GetTime().time(); }
    // The leading 0 is the game id and has to agree with the "/Questions/0/" part in CardPath, or
    // the taps would look for cards under another question.
    void Open() { Bus(app)->Fire(signal::OpenMemoryGameSignal{0, "back", kA, kB}); }
    // The pointers are borrowed: the game owns the cards, so the list is good only while the game
    // keeps them.
    std::vector<Card*> Cards() {
        std::vector<Card*> cards;
        for (const auto& c : Game().Cards()) cards.push_back(c.get());
        return cards;
    }
    std::string CardPath(const Card& card) {
        return std::string(kMemory) + "/Questions/0/" + card.Entity()->Name();
    }
    void Tap(const Card& card) { app.Run("tap " + CardPath(card)); }
    // The partner of `card` among the cards.
    Card* Partner(const Card& card) {
        // The address check keeps a card from being returned as its own partner.
        for (auto* c : Cards())
            if (c != &card && Game().IsPair(*c, card)) return c;
        return nullptr;
    }
    bool AnyInteractable() {
        for (auto* c : Cards())
            if (c->Interactable()) return true;
        return false;
    }
    // Reads the picture set on the front side whether or not the card is turned up, so a deal can
    // be checked while the cards still lie face down.
    std::string FrontOf(const Card& card) {
        return card.Entity()->FindChild("Front")->GetComponent<ui::Image>()->SpriteName();
    }
};

TEST(MemoryGame, TheDealGivesEachCardAPictureOfItsNumberAndPairsMatchModuloHalf) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        MemoryRig rig(seed);
        rig.Open();
        rig.app.Run("frames 1");
        const auto deal = rig.Game().Deal();
        // Sorting a copy shows that each number from 0 to 5 is dealt exactly once, while the
        // original order stays available for the check by position.
        auto sorted = deal;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        const auto cards = rig.Cards();
        ASSERT_EQ(cards.size(), 6u);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            // Position k of the deal belongs to card k. A dealt 4 is not below 3, so it takes kB[4
            // % 3], which is "b1"; a dealt 1 takes "a1".
            const int a = deal[k];
            EXPECT_EQ(cards[k]->Index, a);
            EXPECT_EQ(rig.FrontOf(*cards[k]),
                      a < 3 ? kA[static_cast<std::size_t>(a % 3)] : kB[static_cast<std::size_t>(a % 3)]);
            EXPECT_FALSE(cards[k]->ShowsFront());
        }
        // Index 1 and 4 are a pair (A[1], B[1]); 1 and 2 are not.
        Card one(rig.Game(), *cards[0]->Entity()), four(rig.Game(), *cards[1]->Entity()),
            two(rig.Game(), *cards[2]->Entity());
        // These Card objects are separate from the dealt ones, so their numbers can be set freely.
        // Modulo 3, 1 and 4 both give 1, while 2 gives 2.
        one.Index = 1;
        four.Index = 4;
        two.Index = 2;
        EXPECT_TRUE(rig.Game().IsPair(one, four));
        EXPECT_FALSE(rig.Game().IsPair(one, two));
    }
    // The same seed deals the same order.
    std::vector<std::vector<int>> deals;
    for (int run = 0; run < 2; ++run) {
        MemoryRig rig(11);
        rig.Open();
        deals.push_back(rig.Game().Deal());
    }
    EXPECT_EQ(deals[0], deals[1]);
}

TEST(MemoryGame, ThePreviewTurnsTheCardsUpInTurnDownFromTheLastAndLetsThemBePlayedAfterFiveSeconds) {
    MemoryRig rig;
    rig.Open();
    const double opened = rig.Now();
    const auto cards = rig.Cards();
    // -1 stands for "not seen yet", so each time is written once; a card that never turns keeps -1
    // and fails the checks below.
    std::vector<double> up(cards.size(), -1), down(cards.size(), -1);
    double playable = -1;
    StepUntil(
        rig.app,
        [&] {
            for (std::size_t k = 0; k < cards.size(); ++k) {
                const bool front = cards[k]->ShowsFront();
                if (front && up[k] < 0) up[k] = rig.Now() - opened;
                // A card also hides its front before its first flip, so the turn down counts only
                // after the turn up was seen.
                if (!front && up[k] >= 0 && down[k] < 0) down[k] = rig.Now() - opened;
            }
            if (playable < 0 && rig.AnyInteractable()) playable = rig.Now() - opened;
            return playable >= 0;
        },
        8);
    // A card shows its front once both halves of its flip (0.15 s each) have run, and stops
    // showing it as soon as the flip back begins.
    for (std::size_t k = 0; k < cards.size(); ++k) {
        SCOPED_TRACE(k);
        // Card 2, for example, is due up at 1.0 + 0.2 + 0.3 = 1.5 s.
        EXPECT_NEAR(up[k], 1.0 + 0.1 * static_cast<double>(k) + 0.3, 3.0 / 60);
        // The order is reversed: of six cards the last starts back at 4.0 s and the first at 4.5
        // s.
        EXPECT_NEAR(down[k], 1.0 + 3.0 + 0.1 * static_cast<double>(cards.size() - 1 - k), 3.0 / 60);
    }
    EXPECT_NEAR(playable, 6.0, 2.0 / 60);
    for (auto* c : cards) EXPECT_TRUE(c->Interactable());
}

TEST(MemoryGame, AWrongPairTurnsBackAndAllPairsCompleteTheGame) {
    MemoryRig rig;
    LogCapture log;
    rig.Open();
    // Just past the 6 s preview, when the cards accept taps.
    rig.app.Run("wait 6.1");
    auto cards = rig.Cards();
    Card* first = cards[0];
    Card* wrong = nullptr;
    for (auto* c : cards)
        if (c != first && !rig.Game().IsPair(*c, *first)) wrong = c;
    ASSERT_NE(wrong, nullptr);
    rig.Tap(*first);
    EXPECT_FALSE(first->Interactable());
    rig.Tap(*wrong);
    // While the pair is judged no card can be turned.
    EXPECT_FALSE(rig.AnyInteractable());
    EXPECT_TRUE(log.Contains("first:" + std::to_string(first->Index) +
                             ", last:" + std::to_string(wrong->Index) + ", equal:False"));
    rig.app.Run("wait 1.6");
    EXPECT_FALSE(first->ShowsFront());
    EXPECT_FALSE(wrong->ShowsFront());
    EXPECT_TRUE(rig.AnyInteractable());
    EXPECT_FALSE(first->Done);

    // Every pair in turn; the last sends "GameCompleted" 1.5 s after its second tap.
    double lastTap = 0;
    // Finished cards are skipped, so six cards give three passes, one for each pair.
    for (auto* c : cards) {
        if (c->Done) continue;
        Card* partner = rig.Partner(*c);
        ASSERT_NE(partner, nullptr);
        rig.Tap(*c);
        rig.Tap(*partner);
        // Overwritten on each pass, so after the loop it holds the second tap of the final pair.
        lastTap = rig.Now();
        EXPECT_TRUE(log.Contains("equal:True"));
        rig.app.Run("wait 1.6");
        EXPECT_TRUE(c->Done);
        EXPECT_TRUE(c->ShowsFront());
        EXPECT_TRUE(partner->ShowsFront());
        EXPECT_FALSE(c->Interactable());
    }
    ASSERT_EQ(rig.completed.size(), 1u);
    EXPECT_NEAR(rig.completed.front() - lastTap, 1.5, 2.0 / 60);
    EXPECT_TRUE(log.Contains("all done"));
}

TEST(MemoryGame, ACompletedGameOpensTheRightPopupWithTheSlotsHearts) {
    MemoryRig rig;
    rig.Open();
    rig.app.Run("wait 6.1");
    for (auto* c : rig.Cards()) {
        if (c->Done) continue;
        rig.Tap(*c);
        rig.Tap(*rig.Partner(*c));
        rig.app.Run("wait 1.6");
    }
    rig.app.Run("wait 1");
    EXPECT_TRUE(Visible(rig.app, std::string(kPopups) + "/Right"));
    const std::string heart = std::to_string(Model(rig.app)->CurrentItem().score);
    EXPECT_NE(Get<ui::Text>(rig.app, std::string(kPopups) + "/Right/Message").GetText().find(heart),
              std::string::npos);
}

// Leaving through the exit popup ends what the game was waiting for: no "GameCompleted" later,
// so no hearts are paid for a game left.
TEST(MemoryGame, AGameLeftDuringItsLastPairsCheckNeverCompletes) {
    MemoryRig rig;
    rig.Open();
    rig.app.Run("wait 6.1");
    auto cards = rig.Cards();
    std::vector<Card*> left;
    for (auto* c : cards) {
        if (c->Done) continue;
        Card* partner = rig.Partner(*c);
        rig.Tap(*c);
        rig.Tap(*partner);
        // Stays true only if every card outside this pair is done. The loop then ends without the
        // usual wait, leaving the final pair tapped but not yet judged.
        bool last = true;
        for (auto* d : cards) last = last && (d->Done || d == c || d == partner);
        if (last) break;
        rig.app.Run("wait 1.6");
    }
    // The close button, then Yes, while the last pair is judged.
    rig.app.Run("tap Game/Canvas/MiniGameView/CloseButton");
    rig.app.Run("wait 0.4");
    EXPECT_TRUE(Visible(rig.app, std::string(kPopups) + "/Exit"));
    rig.app.Run(std::string("tap ") + kPopups + "/Exit/Yes");
    // Twice the 1.5 s that judging takes, so a completion still pending would have arrived by now.
    rig.app.Run("wait 3");
    EXPECT_TRUE(rig.completed.empty());
    EXPECT_FALSE(Visible(rig.app, kPopups));
    EXPECT_FALSE(Visible(rig.app, "Game/Canvas/MiniGameView"));
}

// A game stopped during its preview never makes a later game's cards playable in the middle of
// that game's own preview.
TEST(MemoryGame, AStoppedPreviewDoesNotUnlockTheNextGamesCards) {
    MemoryRig rig;
    rig.Open();
    rig.app.Run("wait 0.5");
    Bus(rig.app)->Fire(signal::CloseMiniGameSignal{false});
    // The first game opens at 0 s and stops at 0.5 s, and the second opens at about 2 s. Five
    // seconds later the clock is at 7 s, past the first game's unlock time but before the second's
    // at 8 s.
    rig.app.Run("wait 1.5");
    const double second = rig.Now();
    rig.Open();
    // The first game would have unlocked its cards 6 s after it opened.
    rig.app.Run("wait 5");
    EXPECT_FALSE(rig.AnyInteractable());
    StepUntil(
        rig.app, [&] { return rig.AnyInteractable(); }, 3);
    EXPECT_NEAR(rig.Now() - second, 6.0, 2.0 / 60);
}

TEST(MemoryGame, TheCloseButtonDuringThePreviewAndNoLetTheGameGoOn) {
    MemoryRig rig;
    rig.Open();
    rig.app.Run("wait 2");
    rig.app.Run("tap Game/Canvas/MiniGameView/CloseButton");
    rig.app.Run("wait 0.4");
    rig.app.Run(std::string("tap ") + kPopups + "/Exit/No");
    // About 6.9 s have passed since opening, but only 4.5 s since No, so a preview that started
    // over at No would still have its cards locked.
    rig.app.Run("wait 4.5");
    EXPECT_TRUE(Visible(rig.app, "Game/Canvas/MiniGameView"));
    EXPECT_TRUE(rig.AnyInteractable());
}

}  // namespace
