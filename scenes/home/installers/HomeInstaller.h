#pragma once

namespace di {
class Container;
}

// Binds the home scene's presenters; their initialise calls run in binding order.
class HomeInstaller {
public:
    static void InstallBindings(di::Container& container);
};
