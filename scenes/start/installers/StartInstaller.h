#pragma once

namespace di {
class Container;
}

// Binds the start scene's presenter.
class StartInstaller {
public:
    static void InstallBindings(di::Container& container);
};
