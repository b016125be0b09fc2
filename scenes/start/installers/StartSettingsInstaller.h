#pragma once

namespace di {
class Container;
}

// The start scene has no settings asset.
class StartSettingsInstaller {
public:
    static void InstallBindings(di::Container& container);
};
