#pragma once

namespace di {
class Container;
}

// Binds the project container: the signal bus with the seven project signals, the project
// presenter and the project models (the cloud model among them).
class ProjectInstaller {
public:
    static void InstallBindings(di::Container& container);
};
