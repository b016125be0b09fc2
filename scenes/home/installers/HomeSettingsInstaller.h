#pragma once

namespace di {
class Container;
}

// The home scene has no settings asset.
class HomeSettingsInstaller {
public:
    static void InstallBindings(di::Container& container);
};
