#pragma once

namespace di {
class Container;
}

// The cloud scene has no settings asset.
class CloudSettingsInstaller {
public:
    static void InstallBindings(di::Container& container);
};
