#pragma once

namespace di {
class Container;
}

// The splash scene's installer binds nothing: its components are not injected.
class SplashInstaller {
public:
    static void InstallBindings(di::Container& container);
};
