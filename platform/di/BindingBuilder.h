#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "di/Binding.h"
#include "di/IInitializable.h"
#include "di/TypeName.h"

namespace di {

// Sets the options of a binding just made: when its object is made and which further types it
// resolves as.
template <typename T>
class BindingBuilder {
public:
    explicit BindingBuilder(Binding& binding) : _binding(binding) {}

    // Made when the container is built (the default for singles).
    BindingBuilder& AsEager() {
        _binding.eager = true;
        return *this;
    }
    // Made on first resolve. A lazy single whose type is an IInitializable is still made when the
    // container is built, since it has to be initialised there.
    BindingBuilder& AsLazy() {
        _binding.eager = false;
        return *this;
    }
    // Also resolves as each of `Bases` (a base class or an interface of T).
    template <typename... Bases>
    BindingBuilder& As() {
        (AddKey<Bases>(), ...);
        return *this;
    }
    // The same as As, for a list of interfaces. Binding an instance as IInitializable or IDisposable
    // is what makes the container initialise or dispose it.
    template <typename... Interfaces>
    BindingBuilder& WithInterfaces() {
        return As<Interfaces...>();
    }

private:
    template <typename Base>
    void AddKey() {
        static_assert(std::is_convertible_v<T*, Base*>,
                      "a binding can only be resolved as a base of its type");
        if (_binding.Matches(typeid(Base))) return;
        _binding.keys.push_back({std::type_index(typeid(Base)), TypeName(typeid(Base)),
                                 [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
                                     return std::static_pointer_cast<Base>(std::static_pointer_cast<T>(p));
                                 }});
        if constexpr (std::is_same_v<Base, IInitializable>) _binding.initializableType = true;
    }

    Binding& _binding;
};

}  // namespace di
