#pragma once

namespace di {
class Container;
}

// Declares the game scene's nine signals and binds its presenters, in the order they initialise,
// and the game model.
class GameInstaller {
public:
    static void InstallBindings(di::Container& container);
};
