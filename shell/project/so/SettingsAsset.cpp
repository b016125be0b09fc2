/*
 * Loads one settings file as a JSON object, or throws a SettingsError that names it.
 */
#include "shell/project/so/SettingsAsset.h"

#include "base/Files.h"

namespace vexo::project::so {

nlohmann::json LoadSettingsAsset(const std::filesystem::path& assetsPath, const std::string& name) {
    const auto path = assetsPath / "settings" / (name + ".json");
    auto text = base::Files::ReadAllText(path);
    if (!text)
        throw SettingsError("the assets folder has no settings/" + name + ".json (" + path.string() + ")");
    // Parsing with exceptions off marks bad syntax as discarded; a valid array or number is
    // refused as well.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw SettingsError("settings/" + name + ".json is not a JSON object (" + path.string() + ")");
    return json;
}

}  // namespace vexo::project::so
