#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace vexo::project::so {

// A settings asset that is missing or does not hold what the app reads.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads `<assets>/settings/<name>.json`. Throws SettingsError naming the file.
nlohmann::json LoadSettingsAsset(const std::filesystem::path& assetsPath, const std::string& name);

// A field of a settings object; throws SettingsError naming the asset and field.
template <typename T>
T Field(const nlohmann::json& asset, const std::string& assetName, const std::string& field) {
    auto it = asset.find(field);
    if (it == asset.end())
        throw SettingsError("settings/" + assetName + ".json has no field \"" + field + "\"");
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw SettingsError("settings/" + assetName + ".json: field \"" + field + "\" has the wrong type");
    }
}

}  // namespace vexo::project::so
