#pragma once

namespace di {
class Container;
}

// The locked scene has no settings asset.
class LockedSettingsInstaller {
public:
    static void InstallBindings(di::Container& container);
};
