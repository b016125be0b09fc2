#pragma once

namespace di {
class Container;
}

// Declares the record scene's eight signals and binds its presenters and its model; the
// presenters' initialise calls run in binding order.
class RecordInstaller {
public:
    static void InstallBindings(di::Container& container);
};
