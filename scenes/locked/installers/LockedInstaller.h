#pragma once

namespace di {
class Container;
}

// Binds the locked scene's presenter.
class LockedInstaller {
public:
    static void InstallBindings(di::Container& container);
};
