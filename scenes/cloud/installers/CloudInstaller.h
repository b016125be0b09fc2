#pragma once

namespace di {
class Container;
}

// Declares the cloud scene's five signals and binds its four presenters; the presenters'
// initialise calls run in binding order (the scene presenter first).
class CloudInstaller {
public:
    static void InstallBindings(di::Container& container);
};
