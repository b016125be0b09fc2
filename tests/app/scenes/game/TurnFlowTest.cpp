/*
 * Plays whole turns of the wheel through the interface and checks scores, popups, repeated taps,
 * leaving early and bad settings. PlayTurn spins, reads the drawn slot from the model and answers
 * whatever that slot opened, until the play panel returns or the score reaches its maximum.
 * Results are read from the model, the visible nodes and the captured log, whose "id:" and
 * "SCORE:" lines record draws and payments. The settings tests either run the app on a temporary
 * copy of the assets or call the parser directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/game/GameSceneSupport.h"
#include "scenes/game/installers/GameSettingsInstaller.h"
#include "scenes/game/signal/GameSignals.h"
#include "scenes/game/view/ContentType.h"
#include "scenes/game/view/component/miniGame/MemoryGame.h"
#include "scenes/game/view/component/wheel/WheelItem.h"
#include "shell/project/so/SettingsAsset.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Text.h"

namespace {

using namespace game_test;
using testing_support::LogCapture;
using testing_support::TempDir;
using Item = GameModel::Item;
using vexo::scene::game::view::component::miniGame::MemoryGame;

// The argument is appended as it stands, so it must begin with a slash.
std::string Path(const std::string& rest) {
    return std::string(kWheel) + rest;
}

// One turn as a child plays it: spin, then whatever the slot opened, to the next play panel or
// the glow. A memory game is played to its end; the AR quiz is left through the exit popup.
void PlayTurn(AppHarness& app) {
    app.Run("tap " + Path("/PlayPanel/PlayButton"));
    // A failed ASSERT returns from this helper only, so a caller has to check HasFatalFailure
    // before it goes on.
    ASSERT_TRUE(StepUntil(
        app, [&] { return Visible(app, std::string(kPopups)) || Visible(app, "Game/Canvas/MiniGameView"); },
        10));
    // A copy, so the branches below keep working from the drawn slot whatever the model does
    // during the turn.
    const Item item = Model(app)->CurrentItem();
    if (item.type == Item::MiniGameType::MemoryGame) {
        app.Run("wait 6.1");
        auto& game = Get<MemoryGame>(app, kMemory);
        for (const auto& card : game.Cards()) {
            // Cards matched as someone's partner earlier in the loop are done already and must not
            // be tapped again.
            if (card->Done) continue;
            for (const auto& other : game.Cards())
                if (other != card && game.IsPair(*other, *card)) {
                    // The question node is named after the slot's game id, which varies with the
                    // draw, so the path can't be fixed.
                    app.Run("tap " + std::string(kMemory) + "/Questions/" + std::to_string(item.gameId) +
                            "/" + card->Entity()->Name());
                    app.Run("tap " + std::string(kMemory) + "/Questions/" + std::to_string(item.gameId) +
                            "/" + other->Entity()->Name());
                    // Judging a pair takes 1.5 s and locks the cards, so the next tap has to come
                    // after it.
                    app.Run("wait 1.6");
                    break;
                }
        }
        ASSERT_TRUE(StepUntil(
            app, [&] { return Visible(app, std::string(kPopups) + "/Right"); }, 3));
        app.Run(std::string("tap ") + kPopups + "/Right/Continue");
    } else if (item.type == Item::MiniGameType::ArGame) {
        app.Run("tap Game/Canvas/MiniGameView/CloseButton");
        app.Run("wait 0.4");
        app.Run(std::string("tap ") + kPopups + "/Exit/Yes");
    } else {
        // Only a negative score opens the unlucky popup: -1 leads to "/Unlucky", while 1 and also
        // 0 lead to "/Lucky".
        const std::string popup = std::string(kPopups) + (item.score < 0 ? "/Unlucky" : "/Lucky");
        ASSERT_TRUE(StepUntil(
            app, [&] { return Visible(app, popup); }, 2));
        app.Run("tap " + popup + "/Continue");
    }
    // The turn that fills the score ends in the glow instead of the play panel, so waiting for the
    // panel alone would time out on the last turn.
    ASSERT_TRUE(StepUntil(
        app, [&] { return Visible(app, Path("/PlayPanel")) || Model(app)->Score >= Model(app)->MaxScore(); },
        15));
}

// Asking rfind for a match at position 0 accepts a line only if it starts with the prefix; the
// same text further along the line does not count.
std::vector<std::string> Lines(const LogCapture& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

TEST(TurnFlow, ASeededGamePlaysToItsEndAndReplaysTheSameSpins) {
    std::vector<std::vector<std::string>> runs;
    // Each run builds its own app with the same seed, so the second can repeat the first only if
    // the draws depend on nothing left over from it.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        AppHarness app;
        OpenGame(app, 42);
        LogCapture log;
        app.Run("tap Game/Canvas/StartView/StartButton");
        app.Run("wait 1");
        int turns = 0;
        // The limit of 60 turns keeps a game that never fills its score from looping forever; the
        // score check after the loop then fails.
        while (Model(app)->Score < Model(app)->MaxScore() && turns < 60) {
            PlayTurn(app);
            // Without this return, a turn that failed inside PlayTurn would be followed by more
            // turns on a broken state.
            if (testing::Test::HasFatalFailure()) return;
            ++turns;
            // The counter shows what the model holds once the hearts have arrived.
            EXPECT_EQ(Get<ui::Text>(app, Path("/ScorePanel/Score")).GetText(),
                      std::to_string(Model(app)->Score));
        }
        EXPECT_EQ(Model(app)->Score, Model(app)->MaxScore());
        // The glow runs 6 s, then the end screen.
        EXPECT_FALSE(Visible(app, "Game/Canvas/EndView"));
        app.Run("wait 7");
        EXPECT_TRUE(Visible(app, "Game/Canvas/EndView"));
        EXPECT_FALSE(Visible(app, kWheel));
        EXPECT_TRUE(log.Contains("SCORE:" + std::to_string(Model(app)->MaxScore())));
        // Taken before the restart, so the list holds the draws of one complete game.
        runs.push_back(Lines(log, "id:"));

        // Restart: the counter is back at the start score and the wheel at its play panel.
        app.Run("tap Game/Canvas/EndView/RestartButton");
        app.Run("wait 1");
        EXPECT_FALSE(Visible(app, "Game/Canvas/EndView"));
        EXPECT_TRUE(Visible(app, Path("/PlayPanel")));
        EXPECT_EQ(Get<ui::Text>(app, Path("/ScorePanel/Score")).GetText(), "0");
        EXPECT_EQ(Model(app)->Score, 0);
    }
    ASSERT_EQ(runs.size(), 2u);
    // Two empty lists would also be equal, so the comparison means something only if draws were
    // logged.
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

// A child's double tap: the second tap lands while the first one's popup hides or the ring runs.
TEST(TurnFlow, ADoubleTapOnContinuePaysTheHeartsOnce) {
    AppHarness app;
    OpenGame(app, 5);
    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    // Spin until a hearts slot opens its popup; the other turns are played out.
    for (int turn = 0; turn < 20; ++turn) {
        app.Run("tap " + Path("/PlayPanel/PlayButton"));
        ASSERT_TRUE(StepUntil(
            app,
            [&] { return Visible(app, std::string(kPopups)) || Visible(app, "Game/Canvas/MiniGameView"); },
            10));
        // Leaves the loop with the hearts popup still unanswered, for the double tap below.
        if (Model(app)->CurrentItem().type == Item::MiniGameType::None) break;
        // A slot that opened a mini game is left through the exit popup, which pays nothing and
        // frees the wheel for another spin.
        app.Run("tap Game/Canvas/MiniGameView/CloseButton");
        app.Run("wait 0.4");
        app.Run(std::string("tap ") + kPopups + "/Exit/Yes");
        app.Run("wait 1");
    }
    const Item item = Model(app)->CurrentItem();
    // Fails if twenty spins never reached a hearts slot.
    ASSERT_EQ(item.type, Item::MiniGameType::None);
    // Both values are read before Continue, because the payment changes the score they depend on.
    // With 2 hearts held and 1 to pay, the log must show a single "SCORE:3".
    const int before = Model(app)->Score;
    const int paid = Model(app)->ClampScore();
    const std::string popup = std::string(kPopups) + (item.score < 0 ? "/Unlucky" : "/Lucky");
    ASSERT_TRUE(StepUntil(
        app, [&] { return Visible(app, popup); }, 2));
    int closes = 0;
    auto counting = Bus(app)->GetStream<vexo::scene::game::signal::CloseMiniGameSignal>().Subscribe(
        [&](const vexo::scene::game::signal::CloseMiniGameSignal&) { ++closes; });
    // Started only now, so the payment under test is the only one whose lines can be counted.
    LogCapture log;
    app.Run("tap " + popup + "/Continue");
    app.Run("tap " + popup + "/Continue");
    ASSERT_TRUE(StepUntil(
        app, [&] { return Visible(app, Path("/PlayPanel")); }, 15));
    // Extra time after the panel is back, so that a second payment, if one were started, would
    // show up in the counts.
    app.Run("wait 3");
    counting.Dispose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(log.Count("add heart completed"), 1);
    EXPECT_EQ(Lines(log, "SCORE:"), std::vector<std::string>{"SCORE:" + std::to_string(before + paid)});
    EXPECT_EQ(Model(app)->Score, before + paid);
}

// Each opening of a popup takes one answer; the next opening takes one again.
TEST(TurnFlow, TheExitPopupsYesAndNoActOncePerOpening) {
    namespace signal = vexo::scene::game::signal;
    using vexo::scene::game::view::ContentType;
    // The last field is the number of close signals expected from the first opening alone.
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        int closes;
    };
    const std::vector<Case> cases{
        {"Yes twice", {"Yes", "Yes"}, 1},
        {"No, then Yes while it hides", {"No", "Yes"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness app;
        OpenGame(app);
        int closes = 0;
        auto counting = Bus(app)->GetStream<signal::CloseMiniGameSignal>().Subscribe(
            [&](const signal::CloseMiniGameSignal& s) {
                // Leaving by the exit popup must not ask for hearts to be added.
                EXPECT_FALSE(s.AddScore);
                ++closes;
            });
        Bus(app)->Fire(signal::OpenPopupSignal{ContentType::Exit, -1});
        app.Run("wait 0.5");
        // The taps follow each other without a wait, so the second lands while the popup is still
        // hiding.
        for (const char* tap : c.taps) app.Run(std::string("tap ") + kPopups + "/Exit/" + tap);
        app.Run("wait 1");
        EXPECT_EQ(closes, c.closes);
        // Opened again, the popup answers again.
        Bus(app)->Fire(signal::OpenPopupSignal{ContentType::Exit, -1});
        app.Run("wait 0.5");
        app.Run(std::string("tap ") + kPopups + "/Exit/Yes");
        app.Run("wait 1");
        // One more than the first opening gave: 2 after "Yes twice", 1 after "No, then Yes".
        EXPECT_EQ(closes, c.closes + 1);
        counting.Dispose();
    }
}

// The light lands on the slot the game opens, however often Play is tapped while it runs.
TEST(TurnFlow, ADoubleTapOnPlayDrawsOneSlot) {
    AppHarness app;
    OpenGame(app, 5);
    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    LogCapture log;
    app.Run("tap " + Path("/PlayPanel/PlayButton"));
    app.Run("tap " + Path("/PlayPanel/PlayButton"));
    ASSERT_TRUE(StepUntil(
        app, [&] { return Visible(app, std::string(kPopups)) || Visible(app, "Game/Canvas/MiniGameView"); },
        10));
    // Each draw logs one "id:" line, so a second draw would show here even if only one slot
    // opened.
    EXPECT_EQ(Lines(log, "id:").size(), 1u);
    const auto& ring = Get<vexo::scene::game::view::component::wheel::WheelItem>(app, Path("/Wheel/Ring"));
    // The modulo takes off full rounds: with eight lights, index 19 stands on slot 3.
    EXPECT_EQ(ring.Index() % ring.LightCount(), Model(app)->CurrentItem().id);
}

TEST(TurnFlow, ASlotTypeOutsideTheThreeIsAnErrorAndOpensNothing) {
    AppHarness app;
    OpenGame(app);
    auto settings = scene_test::InScene<GameModel::Settings>(app, "Game");
    // Every slot gets the bad type, so the result does not depend on where the light stops.
    for (auto& item : settings->items) item.type = static_cast<Item::MiniGameType>(7);
    app.Run("tap Game/Canvas/StartView/StartButton");
    app.Run("wait 1");
    LogCapture log;
    app.Run("tap " + Path("/PlayPanel/PlayButton"));
    // A fixed wait, since nothing is expected to open that a condition could watch for.
    app.Run("wait 6");
    EXPECT_TRUE(log.Contains("Error: WheelPresenter: the slot"));
    EXPECT_FALSE(Visible(app, kPopups));
    EXPECT_FALSE(Visible(app, "Game/Canvas/MiniGameView"));
    EXPECT_TRUE(Visible(app, kWheel));
    // The way home stays open.
    app.Run("tap " + Path("/HomeButton"));
    app.Run("wait 3");
    EXPECT_NE(app.Engine().Scenes().GetSceneByName("Home"), nullptr);
}

TEST(TurnFlow, LeavingDuringASpinOrTheHeartsFlightIsClean) {
    for (double after : {0.5, 4.0, 7.0}) {
        SCOPED_TRACE(after);
        AppHarness app;
        OpenGame(app, 5);
        app.Run("tap Game/Canvas/StartView/StartButton");
        app.Run("wait 1");
        app.Run("tap " + Path("/PlayPanel/PlayButton"));
        app.Run("wait 5");
        // A hearts slot's popup: Continue starts the hearts' flight.
        if (Visible(app, std::string(kPopups) + "/Lucky"))
            app.Run(std::string("tap ") + kPopups + "/Lucky/Continue");
        if (Visible(app, std::string(kPopups) + "/Unlucky"))
            app.Run(std::string("tap ") + kPopups + "/Unlucky/Continue");
        // The three cases leave 0.1, 3.6 and 6.6 s after this point, which catches the hearts at
        // different stages if a popup was answered.
        app.Run("wait " + std::to_string(after - 0.4));
        // Capturing starts just before the scene change, so an error found below was logged during
        // or after leaving.
        LogCapture log;
        app.Run("scene Home");
        app.Run("wait 4");
        EXPECT_NE(app.Engine().Scenes().GetSceneByName("Home"), nullptr);
        EXPECT_EQ(app.Engine().Scenes().GetSceneByName("Game"), nullptr);
        EXPECT_FALSE(log.Contains("Error:"));
    }
}

// Gives a test its own full copy of the assets, so the settings can be overwritten without
// touching the shipped files.
class AssetsCopy {
public:
    AssetsCopy() {
        std::filesystem::copy(testing_support::TestEngine::AssetsPath(), _dir.Path(),
                              std::filesystem::copy_options::recursive);
    }
    void WriteSettings(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // when the method returns.
        std::ofstream(_dir.Path() / "settings" / "game.json", std::ios::trunc) << text;
    }
    const std::filesystem::path& Path() const { return _dir.Path(); }

private:
    TempDir _dir;
};

TEST(TurnFlow, SettingsThatHoldNoGameLeaveForHomeWhenTheGameStarts) {
    // An empty wheel, a wheel with a single slot, and text that does not parse; all three must end
    // the same way.
    const char* settings[] = {
        R"({"score": 0, "maxScore": 5, "items": [], "memoryGameData": [], "arGameData": []})",
        R"({"score": 0, "maxScore": 5, "items": [{"id": 0, "score": 1, "gameId": 0, "type": 0}],
            "memoryGameData": [], "arGameData": []})",
        "{ not json",
    };
    for (const char* text : settings) {
        SCOPED_TRACE(text);
        // Declared before the app, so the folder outlives the app that reads from it.
        AssetsCopy assets;
        assets.WriteSettings(text);
        auto options = AppHarness::Defaults();
        options.assetsPath = assets.Path();
        AppHarness app(options);
        // Has to start before the scene opens, because the complaint about the settings file is
        // expected while it loads.
        LogCapture log;
        OpenGame(app);
        EXPECT_TRUE(log.Contains("settings/game.json"));
        app.Run("tap Game/Canvas/StartView/StartButton");
        app.Run("wait 4");
        EXPECT_TRUE(log.Contains("Error: WheelPresenter: the wheel needs at least two slots"));
        EXPECT_NE(app.Engine().Scenes().GetSceneByName("Home"), nullptr);
    }
}

TEST(GameSettings, BadSettingsNameWhatIsWrong) {
    // The second field is a fragment that the error message must contain, not the whole message.
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {R"({"maxScore": 5, "items": [], "memoryGameData": [], "arGameData": []})", "no field \"score\""},
        {R"({"score": 0, "maxScore": 5, "items": {}, "memoryGameData": [], "arGameData": []})",
         "\"items\" is not a list"},
        {R"({"score": 0, "maxScore": 5, "items": [{"id": 0, "score": 1, "type": 0}], "memoryGameData": [],
             "arGameData": []})",
         "items[0] has no field \"gameId\""},
        {R"({"score": 0, "maxScore": 5, "items": [{"id": 0, "score": 1, "gameId": 0, "type": 0},
             {"id": 1, "score": 1, "gameId": 0, "type": 0}], "memoryGameData": [{"id": 0, "cardBack": "b",
             "groupA": ["x"], "groupB": []}], "arGameData": []})",
         "pairs 1 pictures with 0"},
        {R"({"score": 0, "maxScore": 5, "items": [{"id": 0, "score": 1, "gameId": 0, "type": 0}],
             "memoryGameData": [], "arGameData": []})",
         "at least two slots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            GameSettingsInstaller::Parse(nlohmann::json::parse(c.json));
            // Reached only when Parse returns normally, which is a failure for each of these
            // texts.
            ADD_FAILURE() << "accepted";
        } catch (const vexo::project::so::SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A type outside the three is kept: the wheel refuses it when the light lands on it.
    const auto settings = GameSettingsInstaller::Parse(nlohmann::json::parse(
        R"({"score": 1, "maxScore": 5, "items": [{"id": 0, "score": 1, "gameId": 0, "type": 9},
            {"id": 1, "score": -1, "gameId": 3, "type": 1}], "memoryGameData": [], "arGameData": []})"));
    EXPECT_EQ(static_cast<int>(settings.items[0].type), 9);
    EXPECT_EQ(settings.items[1].gameId, 3);
    // The shipped settings keep to the scene: eight slots with ids 0 to 7 and games that exist.
    const auto shipped = GameSettingsInstaller::Load(testing_support::TestEngine::AssetsPath());
    ASSERT_EQ(shipped->items.size(), 8u);
    // Ids equal to list positions let a ring position be compared directly with the id of the
    // drawn slot.
    for (std::size_t i = 0; i < shipped->items.size(); ++i)
        EXPECT_EQ(shipped->items[i].id, static_cast<int>(i));
}

}  // namespace
