#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "scenes/game/model/GameModel.h"

namespace di {
class Container;
}

// Binds the wheel game's settings, read from settings/game.json among the assets: "score",
// "maxScore", "items" (each "id", "score", "gameId", "type"), "memoryGameData" (each "id",
// "cardBack", "groupA", "groupB": sprite names) and "arGameData" (each "id", "gameType",
// "answers"). A file that is missing or malformed is logged as an error and leaves no slots, and
// so does a list of fewer than two slots: the game then cannot start.
class GameSettingsInstaller {
public:
    static constexpr const char* AssetName = "game";

    static void InstallBindings(di::Container& container);
    static std::shared_ptr<vexo::scene::game::model::GameModel::Settings> Load(
        const std::filesystem::path& assetsPath);
    // Throws vexo::project::so::SettingsError naming the field that is missing or of the wrong type.
    static vexo::scene::game::model::GameModel::Settings Parse(const nlohmann::json& asset);
};
