/*
 * Plays the match game in a loaded test scene: pictures are tapped by their path, frames are
 * stepped, and scales, alphas, sprites, log lines and sound states are read back. MatchRig ties
 * this together; its constructor seeds the random delays, subscribes to the close signal and opens
 * the game, so a test starts with the board already shown. Judging() is the state the tests turn
 * on: while it is true the game ignores pictures that are pressed. It falls back to false after an
 * ordinary choice but stays true once the game is won.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Random.h"
#include "scenes/show/ShowTestScene.h"
#include "support/LogCapture.h"
#include "ui/Image.h"
#include "ui/SoundManager.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace {

using namespace show_test;
using testing_support::LogCapture;

// The game open and shown, its random delays seeded.
struct MatchRig {
    // Declared first, so it is built before and destroyed after the other members; the
    // subscription kept in closing belongs to this scene's bus.
    ShowTestScene scene;
    // Built after the scene, so the counts of ResetGame and StartGame start at the opening and not
    // at the loading of the scene.
    LogCapture log;
    int closed = 0;
    rx::Disposable closing;

    // The seed comes before Open, because delays drawn during the opening must already follow it.
    // The subscription also precedes any play, so closed counts each close signal of the rig's
    // life.
    explicit MatchRig(std::uint64_t seed = 5) {
        scene.E().Random().Seed(seed);
        closing = scene.bus->GetStream<signal::CloseMatchGameSignal>().Subscribe(
            [this](const signal::CloseMatchGameSignal&) { ++closed; });
        Open();
    }
    // The handler captures this, so the subscription ends before the members it writes to are
    // destroyed.
    ~MatchRig() { closing.Dispose(); }

    // Also used to reopen a closed game. It spends 2.5 seconds of engine time, which tests that
    // measure leftovers of an earlier game have to add to their own waits.
    void Open() {
        scene.bus->Fire<signal::OpenMatchGameSignal>();
        scene.Seconds(2.5);  // shown, and every picture grown in
    }
    MatchGameView& View() { return scene.Get<MatchGameView>(kMatch); }
    ui::UIView& Ui() { return scene.Get<ui::UIView>(kMatch); }
    // Child '#n' of ItemContainer holds the button and the feedback mark of picture n; its result
    // is the child with the same number under PomkinContainer.
    std::string PicturePath(int n) { return fmt::format("{0}/ItemContainer/#{1}/UIButton", kMatch, n); }
    // True means that the button took the press, not that the game acted on it. A press made while
    // a choice is judged still returns true.
    bool Tap(int n) { return scene.Tap(PicturePath(n)); }
    ui::UIButton& Button(int n) { return scene.Get<ui::UIButton>(PicturePath(n)); }
    bool Tappable(int n) { return Button(n).Interactable(); }
    float Scale(const std::string& path) { return scene.Find(path).GetTransform().LocalScale().x; }
    float PictureScale(int n) { return Scale(PicturePath(n)); }
    float FeedbackScale(int n) { return Scale(fmt::format("{0}/ItemContainer/#{1}/Feedback", kMatch, n)); }
    float AgainScale() { return Scale(std::string(kMatch) + "/AgainButton"); }
    // A result is shown through its alpha, not its scale: 0 while the picture is not found, 1 once
    // it is.
    float ResultAlpha(int n) {
        return scene.Get<ui::Image>(fmt::format("{0}/PomkinContainer/#{1}", kMatch, n)).Color().a;
    }
    std::string Hero() { return scene.Get<ui::Image>(std::string(kMatch) + "/PomkinContainer").SpriteName(); }
    bool MusicPlays() { return ui::SoundManager::Instance().IsPlaying("Music", "MatchGameMusic"); }
    // Steps frames until the game takes presses again; returns the seconds that took.
    double UntilReady(double limit = 10) {
        // The limit is what ends the loop after a win, when Judging() stays true. The winning
        // Choose therefore runs for ten seconds of engine time instead of hanging.
        const double start = scene.Now();
        while (View().Judging() && scene.Now() - start < limit) scene.t.Step();
        return scene.Now() - start;
    }
    // A choice judged in full.
    void Choose(int n) {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(Tap(n)) << n;
        UntilReady();
    }
};

TEST(MatchGame, OpeningResetsTheGameAndStartsItsMusicAfterTheShow) {
    MatchRig rig;
    EXPECT_TRUE(rig.Ui().IsVisible());
    EXPECT_EQ(rig.log.Count("ResetGame"), 1);
    EXPECT_EQ(rig.log.Count("StartGame"), 1);
    // Each line occurs exactly once, as checked above, so comparing first positions is enough to
    // prove the order.
    EXPECT_LT(rig.log.IndexOf("ResetGame"), rig.log.IndexOf("StartGame"));
    EXPECT_TRUE(rig.MusicPlays());
    EXPECT_EQ(rig.Hero(), "match-pomkin-normal");
    for (int n = 0; n < 6; ++n) {
        EXPECT_TRUE(rig.Tappable(n)) << n;
        EXPECT_FLOAT_EQ(rig.PictureScale(n), 1) << n;
        EXPECT_EQ(rig.ResultAlpha(n), 0) << n;
    }
    EXPECT_EQ(rig.AgainScale(), 0);
}

// The time from a press to the next accepted press, and what the choice leaves behind.
TEST(MatchGame, EachChoiceIsJudgedForItsTimeAndLeavesItsPictureAsTheRulesSay) {
    struct Case {
        int picture;
        double judged;  // seconds
        const char* hero;
        const char* sound;
        float pictureScale;  // after the judging
        bool tappable;       // after the judging
        float resultAlpha;   // after the judging
    };
    // Pictures 1 to 4 are right, 0 and 5 wrong. The rows take the numbers on both sides of each
    // border, 0 and 1, then 4 and 5. A right choice is judged a second longer and its picture
    // shrinks away for good, while a wrong one comes back and can be chosen again.
    const std::vector<Case> cases{
        {0, 1.8, "match-pomkin-wrong", "FeedbackWrong", 1, true, 0},
        {1, 2.8, "match-pomkin-right", "FeedbackRight", 0, false, 1},
        {4, 2.8, "match-pomkin-right", "FeedbackRight", 0, false, 1},
        {5, 1.8, "match-pomkin-wrong", "FeedbackWrong", 1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        MatchRig rig;
        ASSERT_TRUE(rig.Tap(c.picture));
        // Tap has already stepped the press frame and the release frame, so the judging must have
        // begun by the time it returns.
        EXPECT_TRUE(rig.View().Judging());
        EXPECT_EQ(rig.Hero(), c.hero);
        EXPECT_TRUE(ui::SoundManager::Instance().IsPlaying("Effect", c.sound));
        EXPECT_FALSE(rig.Tappable(c.picture));
        // The tap's release came one frame after its press.
        const double judged = rig.UntilReady() + 1.0 / rig.scene.E().Fps();
        // Judging is polled once a frame and so can be seen to end up to a frame late. A tolerance
        // of 1.5 frames allows for that; at 60 frames a second it would be 25 ms.
        EXPECT_NEAR(judged, c.judged, 1.5 / rig.scene.E().Fps());
        EXPECT_EQ(rig.Hero(), "match-pomkin-normal");
        EXPECT_NEAR(rig.PictureScale(c.picture), c.pictureScale, 1e-4);
        EXPECT_EQ(rig.Tappable(c.picture), c.tappable);
        EXPECT_NEAR(rig.ResultAlpha(c.picture), c.resultAlpha, 1e-4);
        EXPECT_NEAR(rig.FeedbackScale(c.picture), 0, 1e-4);
    }
}

TEST(MatchGame, AWrongPictureShowsItsMarkForAWhile) {
    MatchRig rig;
    ASSERT_TRUE(rig.Tap(0));
    // Well inside the 1.8 seconds of a wrong choice, when the mark and the result have both
    // reached full size and opacity.
    rig.scene.Seconds(0.6);
    EXPECT_NEAR(rig.FeedbackScale(0), 1, 1e-4);
    EXPECT_NEAR(rig.ResultAlpha(0), 1, 1e-4);
    // Brings the total to just over 2 seconds, past the end of the judging, so the mark must have
    // shrunk away again.
    rig.scene.Seconds(1.4);
    EXPECT_NEAR(rig.FeedbackScale(0), 0, 1e-4);
}

TEST(MatchGame, APressWhileAChoiceIsJudgedIsIgnoredNotQueued) {
    MatchRig rig;
    ASSERT_TRUE(rig.Tap(1));
    // Picture 1 is right and is judged for 2.8 seconds, so both presses below fall within that
    // time.
    rig.scene.Seconds(0.5);
    ASSERT_TRUE(rig.Tap(2));  // taken by the button, ignored by the game
    ASSERT_TRUE(rig.Tap(0));
    rig.UntilReady();
    // Longer than the 2.8 seconds of a right choice. Had the press on picture 2 been queued, it
    // would be judged by now and its result would stand at alpha 1.
    rig.scene.Seconds(3);
    EXPECT_EQ(rig.ResultAlpha(2), 0);
    EXPECT_EQ(rig.ResultAlpha(0), 0);
    EXPECT_TRUE(rig.Tappable(2));
    EXPECT_NEAR(rig.PictureScale(2), 1, 1e-4);
    EXPECT_FALSE(rig.View().Judging());
}

// Only four distinct right pictures win; a wrong one never counts, however often chosen.
TEST(MatchGame, TheGameIsWonOnTheFourthDistinctRightChoice) {
    struct Case {
        std::vector<int> choices;
        bool won;
    };
    // The second row makes six choices but only three distinct right ones, so it does not win. The
    // last two rows reach four right ones with a wrong one first or in between, and in different
    // orders, so neither order nor mistakes matter.
    const std::vector<Case> cases{
        {{1, 2, 3}, false},
        {{1, 2, 3, 0, 5, 0}, false},
        {{0, 1, 2, 3, 4}, true},
        {{4, 3, 5, 2, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.choices));
        MatchRig rig;
        for (int n : c.choices) rig.Choose(n);
        rig.scene.Seconds(0.5);
        // A won game goes on reporting Judging(), which a game that is merely between choices does
        // not.
        EXPECT_EQ(rig.View().Judging(), c.won);
        EXPECT_NEAR(rig.AgainScale(), c.won ? 1 : 0, 1e-4);
        EXPECT_EQ(rig.Hero(), c.won ? "match-pomkin-right" : "match-pomkin-normal");
        if (!c.won) continue;
        for (int n = 1; n <= 4; ++n) EXPECT_NEAR(rig.ResultAlpha(n), 1, 1e-4) << n;
        // Won: the wrong pictures still take presses, which the game ignores.
        ASSERT_TRUE(rig.Tap(0));
        // Longer than the 1.8 seconds of a wrong choice. A judged press would have ended by
        // setting the hero back to normal, so the hero still being right shows that nothing was
        // judged.
        rig.scene.Seconds(2);
        EXPECT_EQ(rig.ResultAlpha(0), 0);
        EXPECT_EQ(rig.Hero(), "match-pomkin-right");
        // The found results' stars sparkle on and on.
        rig.scene.Seconds(20);
        // The stars are read at a single instant, when some may be near zero size, so only the
        // largest of them is compared.
        float largest = 0;
        for (auto* star : rig.scene.Find(std::string(kMatch) + "/PomkinContainer/#1").Children())
            largest = std::max(largest, star->GetTransform().LocalScale().x);
        EXPECT_GT(largest, 0.05f);
    }
}

TEST(MatchGame, AgainClearsTheBoardAndEveryPictureIsTappableWithinTwoSeconds) {
    // The pictures return after random delays, so the two-second bound is tried with several
    // seeds.
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        MatchRig rig(seed);
        for (int n : {1, 2, 3, 4}) rig.Choose(n);
        rig.scene.Seconds(1);
        ASSERT_TRUE(rig.View().Judging());
        ASSERT_TRUE(rig.scene.Tap(std::string(kMatch) + "/AgainButton"));
        // Tap steps one frame for the press and one for the release, so the press lies one frame
        // before the present time.
        const double pressed = rig.scene.Now() - 1.0 / rig.scene.E().Fps();
        EXPECT_FALSE(rig.View().Judging());
        EXPECT_EQ(rig.Hero(), "match-pomkin-normal");
        for (int n = 0; n < 6; ++n) {
            EXPECT_FALSE(rig.Tappable(n)) << n;
            EXPECT_EQ(rig.ResultAlpha(n), 0) << n;
            for (auto* star : rig.scene.Find(fmt::format("{0}/PomkinContainer/#{1}", kMatch, n)).Children())
                EXPECT_EQ(star->GetTransform().LocalScale().x, 0);
        }
        // The pictures come back one by one.
        rig.scene.Seconds(1.6 - (rig.scene.Now() - pressed));
        // At 1.6 seconds after the press at least one picture must still be away; were all back,
        // the delays would not be spread.
        int ready = 0;
        for (int n = 0; n < 6; ++n) ready += rig.Tappable(n) ? 1 : 0;
        EXPECT_LT(ready, 6);
        // One frame more than the rest of the two seconds, so that the frame which reaches the
        // bound has been run in full.
        rig.scene.Seconds(2.0 - (rig.scene.Now() - pressed) + 1.0 / rig.scene.E().Fps());
        for (int n = 0; n < 6; ++n) {
            EXPECT_TRUE(rig.Tappable(n)) << n;
            EXPECT_NEAR(rig.PictureScale(n), 1, 1e-4) << n;
        }
        EXPECT_NEAR(rig.AgainScale(), 0, 1e-4);
        // And the game plays again.
        rig.Choose(2);
        EXPECT_NEAR(rig.ResultAlpha(2), 1, 1e-4);
    }
}

TEST(MatchGame, CloseStopsTheMusicAndReopeningStartsAFreshGame) {
    struct Case {
        std::string name;
        std::vector<int> choices;  // judged in full before closing
        int pending;               // a picture pressed just before closing, or -1
    };
    const std::vector<Case> cases{
        {"half played", {1, 0, 2}, -1},
        {"won", {1, 2, 3, 4}, -1},
        // A choice still judged when the game closes must not finish into the next game.
        {"closed while judging", {1}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRig rig;
        for (int n : c.choices) rig.Choose(n);
        if (c.pending >= 0) {
            ASSERT_TRUE(rig.Tap(c.pending));
        }
        // A right choice takes 2.8 seconds, so in the pending case the game is closed while
        // picture 3 is still being judged.
        rig.scene.Seconds(0.2);
        ASSERT_TRUE(rig.scene.Tap(std::string(kMatch) + "/CloseButton"));
        EXPECT_EQ(rig.closed, 1);
        EXPECT_EQ(rig.log.Count("StopGame"), 1);
        EXPECT_FALSE(rig.MusicPlays());
        rig.scene.Seconds(1);
        EXPECT_TRUE(rig.Ui().IsHidden());

        // Drops the lines of the first opening, so the counts below belong to the reopening alone.
        rig.log.Clear();
        rig.Open();
        EXPECT_EQ(rig.log.Count("ResetGame"), 1);
        EXPECT_EQ(rig.log.Count("StartGame"), 1);
        EXPECT_TRUE(rig.MusicPlays());
        // Together with the wait in Open this is 5.5 seconds, more than the 2.8 a judging lasts. A
        // choice carried over from the closed game would have shown its effect by now.
        rig.scene.Seconds(3);
        EXPECT_FALSE(rig.View().Judging());
        EXPECT_EQ(rig.Hero(), "match-pomkin-normal");
        EXPECT_EQ(rig.AgainScale(), 0);
        for (int n = 0; n < 6; ++n) {
            EXPECT_TRUE(rig.Tappable(n)) << n;
            EXPECT_NEAR(rig.PictureScale(n), 1, 1e-4) << n;
            EXPECT_EQ(rig.ResultAlpha(n), 0) << n;
            // Done() is the game's own record of a find, apart from the alpha that shows it, so
            // both have to be reset.
            EXPECT_FALSE(rig.View().Results()[static_cast<std::size_t>(n)]->Done()) << n;
        }
        // Four right choices are needed again.
        for (int n : {1, 2, 3}) rig.Choose(n);
        // Three finds must not win here, even in the row where the game before had all four.
        EXPECT_EQ(rig.AgainScale(), 0);
        rig.Choose(4);
        rig.scene.Seconds(0.5);
        EXPECT_NEAR(rig.AgainScale(), 1, 1e-4);
    }
}

// A child's number is what follows its first '#', up to a second one.
TEST(MatchGame, AChildsNumberIsReadAfterItsHash) {
    struct Case {
        std::string name;
        std::optional<int> number;
    };
    // The text between the first hash and the next one, or the end, must be a whole number.
    // "#3#picture" gives "3" and thus 3, "#3x" fails on the letter, and "##3" has nothing between
    // its hashes, so it has no number although a digit follows.
    const std::vector<Case> cases{
        {"#0", 0},
        {"#5", 5},
        {"Item #3", 3},
        {"#3#picture", 3},
        {"#12", 12},
        {"#", std::nullopt},
        {"3", std::nullopt},
        {"#x", std::nullopt},
        {"#3x", std::nullopt},
        {"##3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchGameView::NumberOf(c.name), c.number) << '"' << c.name << '"';
}

}  // namespace
