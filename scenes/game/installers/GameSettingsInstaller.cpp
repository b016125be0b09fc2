/*
 * Turns the JSON asset into one Settings object and binds it in the container. InstallBindings
 * calls Load, which reads the asset and hands it to Parse; Parse works through the fields with
 * List and Member and stops at the first problem with a SettingsError that says where it is. Load
 * catches that error, so its caller gets either fully parsed settings or default ones without
 * slots. GameModel::Init refuses the latter, and the wheel presenter then leads back home.
 */
#include "scenes/game/installers/GameSettingsInstaller.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "shell/project/so/SettingsAsset.h"

namespace {

using Settings = vexo::scene::game::model::GameModel::Settings;
using Item = vexo::scene::game::model::GameModel::Item;
using MemoryGameData = vexo::scene::game::model::GameModel::MemoryGameData;
using ArGameData = vexo::scene::game::model::GameModel::ArGameData;
using vexo::project::so::Field;
using vexo::project::so::SettingsError;

// Field is asked for plain json, which can hold a value of whatever type, so the check for an
// array is made here. An empty array passes and gives an empty vector.
std::vector<nlohmann::json> List(const nlohmann::json& asset, const char* field) {
    const auto list = Field<nlohmann::json>(asset, GameSettingsInstaller::AssetName, field);
    if (!list.is_array())
        throw SettingsError(fmt::format("settings/{0}.json: field \"{1}\" is not a list",
                                        GameSettingsInstaller::AssetName, field));
    return list.get<std::vector<nlohmann::json>>();
}

// Puts the list name and the zero-based index into its errors: a string as the score of the third
// item is reported as settings/game.json: items[2]: field "score" has the wrong type.
template <typename T>
T Member(const nlohmann::json& entry, const char* list, std::size_t index, const char* field) {
    const std::string where =
        fmt::format("settings/{0}.json: {1}[{2}]", GameSettingsInstaller::AssetName, list, index);
    // On a value that is not an object, find returns end(), so without this check a bare number in
    // the list would be reported as a missing field.
    if (!entry.is_object()) throw SettingsError(where + " is not an object");
    auto it = entry.find(field);
    if (it == entry.end()) throw SettingsError(fmt::format("{0} has no field \"{1}\"", where, field));
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw SettingsError(fmt::format("{0}: field \"{1}\" has the wrong type", where, field));
    }
}

}  // namespace

Settings GameSettingsInstaller::Parse(const nlohmann::json& asset) {
    if (!asset.is_object()) throw SettingsError(fmt::format("settings/{0}.json is not an object", AssetName));
    Settings settings;
    settings.score = Field<int>(asset, AssetName, "score");
    settings.maxScore = Field<int>(asset, AssetName, "maxScore");
    const auto items = List(asset, "items");
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item item;
        item.id = Member<int>(items[i], "items", i, "id");
        item.score = Member<int>(items[i], "items", i, "score");
        // Plain slots need a gameId too, since Member throws on an absent field.
        item.gameId = Member<int>(items[i], "items", i, "gameId");
        // Kept as written: a type outside the three is refused when the light lands on it.
        item.type = static_cast<Item::MiniGameType>(Member<int>(items[i], "items", i, "type"));
        settings.items.push_back(item);
    }
    const auto memory = List(asset, "memoryGameData");
    for (std::size_t i = 0; i < memory.size(); ++i) {
        MemoryGameData data;
        data.id = Member<int>(memory[i], "memoryGameData", i, "id");
        data.cardBack = Member<std::string>(memory[i], "memoryGameData", i, "cardBack");
        data.groupA = Member<std::vector<std::string>>(memory[i], "memoryGameData", i, "groupA");
        data.groupB = Member<std::vector<std::string>>(memory[i], "memoryGameData", i, "groupB");
        // The groups are matched by position, so 3 names against 2 would leave one without a
        // partner.
        if (data.groupA.size() != data.groupB.size())
            throw SettingsError(
                fmt::format("settings/{0}.json: memoryGameData[{1}] pairs {2} pictures with {3}", AssetName,
                            i, data.groupA.size(), data.groupB.size()));
        settings.memoryGameData.push_back(std::move(data));
    }
    const auto ar = List(asset, "arGameData");
    for (std::size_t i = 0; i < ar.size(); ++i) {
        ArGameData data;
        data.id = Member<int>(ar[i], "arGameData", i, "id");
        data.gameType = static_cast<ArGameData::ArGameType>(Member<int>(ar[i], "arGameData", i, "gameType"));
        data.answers = Member<std::vector<std::string>>(ar[i], "arGameData", i, "answers");
        settings.arGameData.push_back(std::move(data));
    }
    // With a single slot RandomItems could not draw an order that starts differently from the last
    // one and would loop forever. The check comes last, so a malformed entry is reported ahead of
    // a short list.
    if (settings.items.size() < 2)
        throw SettingsError(
            fmt::format("settings/{0}.json: the wheel needs at least two slots, \"items\" holds {1}",
                        AssetName, settings.items.size()));
    return settings;
}

// The empty default stands in for a SettingsError; an exception of an unrelated type goes through
// to the caller.
std::shared_ptr<Settings> GameSettingsInstaller::Load(const std::filesystem::path& assetsPath) {
    try {
        return std::make_shared<Settings>(Parse(vexo::project::so::LoadSettingsAsset(assetsPath, AssetName)));
    } catch (const SettingsError& e) {
        base::Log::Error(std::string(e.what()) + "; the game cannot start");
        return std::make_shared<Settings>();
    }
}

void GameSettingsInstaller::InstallBindings(di::Container& container) {
    const auto gameModelSettings = Load(engine::Application::Current().StreamingAssetsPath());
    container.BindInstance<Settings>(gameModelSettings);
}
