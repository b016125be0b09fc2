#pragma once

namespace di {
class Container;
}

// The record scene has no settings asset.
class RecordSettingsInstaller {
public:
    static void InstallBindings(di::Container& container);
};
