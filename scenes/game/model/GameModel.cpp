/*
 * Keeps the score and deals out the slots in shuffled rounds: within one order each slot number
 * comes up once, and a new order is drawn as soon as the last position is used. Init must run
 * before the first spin, because it fills the order. A spin sets the current slot but leaves Score
 * alone; the caller asks ClampScore for the payment and writes Score itself.
 */
#include "scenes/game/model/GameModel.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Random.h"
#include "scenes/game/model/RandomOrder.h"

namespace vexo::scene::game::model {

GameModel::GameModel(std::shared_ptr<Settings> settings, base::Random& random)
    : _settings(std::move(settings)), _random(random) {
    // A null pointer becomes empty settings, so the later reads through _settings hold and Init
    // reports the lack of slots.
    if (!_settings) _settings = std::make_shared<Settings>();
    _itemCount = static_cast<int>(_settings->items.size());
    for (std::size_t i = 0; i < _settings->items.size(); ++i)
        _minScore = i == 0 ? _settings->items[i].score : std::min(_minScore, _settings->items[i].score);
    if (!_settings->items.empty()) _currentItem = _settings->items.front();
}

int GameModel::MaxScore() const {
    return _settings->maxScore;
}

void GameModel::Init() {
    if (_itemCount < 2)
        throw std::invalid_argument(
            fmt::format("the wheel needs at least two slots, the settings hold {0}", _itemCount));
    Score = _settings->score;
    // An empty list makes RandomItems take 0 as the last slot, so a new game does not begin on
    // slot 0.
    _randomIndexList.clear();
    RandomItems();
}

void GameModel::RandomItems() {
    const int last = _randomIndexList.empty() ? 0 : _randomIndexList.back();
    _randomIndex = 0;
    auto order = RandomOrder(_itemCount, _random);
    // Redraws until the seam between two orders has no repeat: after 0, 2, 1 the draw 1, 0, 2 is
    // refused and 2, 1, 0 is kept. This ends only with two or more slots.
    while (order.front() == last) {
        base::Log::Info("refresh");
        order = RandomOrder(_itemCount, _random);
    }
    _randomIndexList = std::move(order);
}

int GameModel::GetSpinItemCount() {
    if (_randomIndexList.empty()) throw std::logic_error("a spin before the game's start");
    const int turns = _random.Range(3, 6);
    auto at = static_cast<std::size_t>(_randomIndex);
    int r = _randomIndexList[at];
    // While hearts are few a loss waits one position. At the order's last position it is taken:
    // the next order is not drawn yet.
    if (Score < std::abs(_minScore) && FindItem(r).score < 0 && _randomIndex + 1 < _itemCount) {
        // Swapping keeps both slots in the order: with 4 (a loss) before 6, this spin takes 6 and
        // the next position holds 4. The slot moved forward is not tested, so it may be a loss as
        // well.
        std::swap(_randomIndexList[at], _randomIndexList[at + 1]);
        r = _randomIndexList[at];
    }
    // Must follow the read of r, since RandomItems replaces the list and sets the position back to
    // 0.
    if (++_randomIndex >= _itemCount) RandomItems();
    base::Log::Info(fmt::format("id:{0}", r));
    SetItem(r);
    // With 8 slots, 4 turns and slot 5 this gives 4 * 8 + 5 = 37 steps.
    return turns * _itemCount + r;
}

int GameModel::ClampScore() const {
    const int s = _currentItem.score;
    // With 28 hearts of 30 and a slot worth 5, the result is 2. A loss comes back unchanged while
    // Score is within the maximum.
    if (Score + s > _settings->maxScore) return _settings->maxScore - Score;
    return s;
}

// The orders hold the numbers 0 to _itemCount - 1 and are looked up here as ids, so the settings'
// ids must cover that range.
const GameModel::Item& GameModel::FindItem(int id) const {
    for (const auto& item : _settings->items)
        if (item.id == id) return item;
    throw std::out_of_range(fmt::format("no wheel slot has the id {0}", id));
}

void GameModel::SetItem(int index) {
    _currentItem = FindItem(index);
}

const GameModel::MemoryGameData& GameModel::GetMemoryGameData(int id) const {
    for (const auto& data : _settings->memoryGameData)
        if (data.id == id) return data;
    throw std::out_of_range(fmt::format("no memory game has the id {0}", id));
}

const GameModel::ArGameData& GameModel::GetArGameData(int id) const {
    for (const auto& data : _settings->arGameData)
        if (data.id == id) return data;
    throw std::out_of_range(fmt::format("no AR game has the id {0}", id));
}

}  // namespace vexo::scene::game::model
