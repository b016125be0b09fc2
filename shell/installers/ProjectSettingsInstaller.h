#pragma once

#include <filesystem>

namespace di {
class Container;
}

// Binds the project's settings assets (project, page and lock settings) from the assets folder.
class ProjectSettingsInstaller {
public:
    static void InstallBindings(di::Container& container, const std::filesystem::path& assetsPath);
};
