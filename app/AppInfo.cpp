/*
 * Loads the product name and version from app.json into the engine's application info. A
 * StartupError leaves info unchanged, since both fields are written only after every check has
 * passed.
 */
#include "app/AppInfo.h"

#include <nlohmann/json.hpp>

#include "app/AppInstance.h"
#include "base/Files.h"

namespace app {

void ReadAppInfo(const std::filesystem::path& assetsPath, engine::Application::Info& info) {
    if (!std::filesystem::is_directory(assetsPath))
        throw StartupError("the assets folder " + assetsPath.string() + " does not exist");
    const auto path = assetsPath / "app.json";
    const auto text = base::Files::ReadAllText(path);
    if (!text) throw StartupError("the assets folder has no app.json (" + path.string() + ")");
    // With exceptions switched off, malformed text comes back as a discarded value, which the
    // check below turns into a StartupError.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    // contains must come before the lookups: operator[] on a const object requires the key to
    // exist.
    if (json.is_discarded() || !json.is_object() || !json.contains("productName") ||
        !json.contains("version") || !json["productName"].is_string() || !json["version"].is_string())
        throw StartupError("app.json must hold the strings \"productName\" and \"version\" (" +
                           path.string() + ")");
    info.productName = json["productName"].get<std::string>();
    info.version = json["version"].get<std::string>();
}

std::string AppVersionText(const std::filesystem::path& assetsPath) {
    engine::Application::Info info;
    ReadAppInfo(assetsPath, info);
    return info.productName + " " + info.version;
}

}  // namespace app
