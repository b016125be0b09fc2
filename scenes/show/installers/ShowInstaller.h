#pragma once

namespace di {
class Container;
class SignalBus;
}  // namespace di

// Declares the show scene's seventeen signals and binds its presenters, in the order they
// initialise (which is the order in which they hear every signal), and its model.
class ShowInstaller {
public:
    static void InstallBindings(di::Container& container);
    // The seventeen signals alone, in their order.
    static void DeclareSignals(di::SignalBus& bus);
};
