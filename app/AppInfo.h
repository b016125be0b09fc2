#pragma once

#include <filesystem>
#include <string>

#include "engine/Application.h"

namespace app {

// The app's player settings (product name and version) from `<assets>/app.json`.
// Throws StartupError when the file is missing or malformed.
void ReadAppInfo(const std::filesystem::path& assetsPath, engine::Application::Info& info);

// "<product name> <version>" from `<assets>/app.json`, as --version prints it. Throws StartupError.
std::string AppVersionText(const std::filesystem::path& assetsPath);

}  // namespace app
