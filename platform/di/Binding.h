#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace di {

class Container;
class IInitializable;
class IDisposable;

// One single binding of a container: how its object is made (or the instance given), the types it
// resolves as, and where it stands in its lifecycle. Objects are held type-erased; each type it
// resolves as carries the pointer conversion from the bound type.
struct Binding {
    using Cast = std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>;
    struct Key {
        std::type_index type;
        std::string name;
        Cast cast;
    };
    struct Hooks {
        IInitializable* initializable = nullptr;
        IDisposable* disposable = nullptr;
    };

    // The bound type first, then the extra types in the order they were added.
    std::vector<Key> keys;
    // Makes the object (singles); empty for instances.
    std::function<std::shared_ptr<void>(Container&)> factory;
    // Finds the hook interfaces on the made object (singles); empty for instances, which take part
    // in the lifecycle only through the interface types they were explicitly bound as.
    std::function<Hooks(const std::shared_ptr<void>&)> detectHooks;
    std::shared_ptr<void> instance;
    bool eager = true;
    // The bound type is an IInitializable, so even a lazy binding is made when the container is built.
    bool initializableType = false;
    bool creating = false;
    bool initialized = false;

    const std::string& Name() const { return keys.front().name; }
    bool Matches(std::type_index type) const {
        for (const auto& k : keys)
            if (k.type == type) return true;
        return false;
    }
    std::shared_ptr<void> As(std::type_index type) const {
        for (const auto& k : keys)
            if (k.type == type) return k.cast(instance);
        return nullptr;
    }
};

}  // namespace di
