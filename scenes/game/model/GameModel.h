#pragma once

#include <memory>
#include <string>
#include <vector>

namespace base {
class Random;
}

namespace vexo::scene::game::model {

// The wheel game's state: the hearts held, the slot order the spins follow and the slot chosen
// last. Every game starts from the settings; nothing is stored.
class GameModel {
public:
    // One slot of the wheel.
    struct Item {
        enum class MiniGameType { None = 0, MemoryGame = 1, ArGame = 2 };
        // Also the lamp index on the ring and the index of the slot's point on the heart counter.
        int id = 0;
        // Hearts won when positive, lost when negative.
        int score = 0;
        // The mini game's data entry (mini-game slots only).
        int gameId = 0;
        MiniGameType type = MiniGameType::None;
    };

    // A card-pair memory game: groupA[k] pairs with groupB[k]; sprites by name.
    struct MemoryGameData {
        int id = 0;
        std::string cardBack;
        std::vector<std::string> groupA;
        std::vector<std::string> groupB;
    };

    // An AR picture quiz: a found target whose whole name is one of the answers is right.
    struct ArGameData {
        enum class ArGameType { ListenGame = 0, GroupGame = 1, ShapeGame = 2 };
        int id = 0;
        ArGameType gameType = ArGameType::ListenGame;
        std::vector<std::string> answers;
    };

    struct Settings {
        // Hearts at the start of a game.
        int score = 0;
        // Hearts that end the game.
        int maxScore = 30;
        std::vector<Item> items;
        std::vector<MemoryGameData> memoryGameData;
        std::vector<ArGameData> arGameData;
    };

    // Draws from `random`, which must outlive the model.
    GameModel(std::shared_ptr<Settings> settings, base::Random& random);

    // Hearts held now; may become negative.
    int Score = 0;

    // The slot chosen by the last spin (the first slot before any spin).
    const Item& CurrentItem() const { return _currentItem; }
    int MaxScore() const;

    // A new game: the start score and a fresh slot order. Throws std::invalid_argument when the
    // settings hold fewer than two slots (no order could avoid repeating a slot across its seam).
    void Init();
    // Chooses this turn's slot (CurrentItem) and returns the light's steps that end on it:
    // 3 to 5 full turns plus the slot's id.
    int GetSpinItemCount();
    // The hearts the current slot pays, won hearts capped at the maximum.
    int ClampScore() const;
    // The first entry of that id; std::out_of_range when none has it.
    const MemoryGameData& GetMemoryGameData(int id) const;
    const ArGameData& GetArGameData(int id) const;

    // The current slot order and the position of the next draw in it.
    const std::vector<int>& Order() const { return _randomIndexList; }
    int OrderPosition() const { return _randomIndex; }

private:
    void RandomItems();
    void SetItem(int index);
    const Item& FindItem(int id) const;

    std::shared_ptr<Settings> _settings;
    base::Random& _random;
    Item _currentItem;
    int _itemCount = 0;
    int _minScore = 0;
    std::vector<int> _randomIndexList;
    int _randomIndex = 0;
};

}  // namespace vexo::scene::game::model
