#pragma once

namespace di {
class Container;
}

// Declares the read scene's signals and binds its presenters and its model; the presenters'
// initialise calls run in binding order.
class ReadInstaller {
public:
    static void InstallBindings(di::Container& container);
};
