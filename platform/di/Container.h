#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "di/Binding.h"
#include "di/BindingBuilder.h"
#include "di/IDisposable.h"
#include "di/IInitializable.h"
#include "di/TypeName.h"

namespace di {

// A dependency container: single bindings made by factories (eager or lazy) and given instances,
// resolved by type here or in the parent chain (a scene's container has the project's as parent).
//
// Lifecycle: Build makes the eager singles (and the lazy ones whose type is an IInitializable) in
// binding order, then calls Initialize on every made IInitializable in binding order. A single
// first made after that is initialised as soon as it is made. Dispose calls Dispose on the made
// IDisposables in reverse binding order, then drops the objects, last bound first; a second
// Dispose does nothing, and the destructor disposes.
//
// Singles have their hook interfaces found on the made object; an instance, which the container
// did not make, takes part only when bound as IInitializable or IDisposable (WithInterfaces).
class Container {
public:
    Container();
    explicit Container(std::shared_ptr<Container> parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::shared_ptr<Container>& Parent() const { return _parent; }

    // A single made by `factory` (which resolves its dependencies from the container it is given).
    template <typename T>
    BindingBuilder<T> BindSingle(std::function<std::shared_ptr<T>(Container&)> factory) {
        Binding& b = AddBinding<T>();
        b.factory = [factory = std::move(factory)](Container& c) -> std::shared_ptr<void> {
            return factory(c);
        };
        b.detectHooks = [](const std::shared_ptr<void>& p) {
            Binding::Hooks hooks;
            if constexpr (std::is_polymorphic_v<T>) {
                auto* object = static_cast<T*>(p.get());
                hooks.initializable = dynamic_cast<IInitializable*>(object);
                hooks.disposable = dynamic_cast<IDisposable*>(object);
            }
            return hooks;
        };
        b.initializableType = std::is_base_of_v<IInitializable, T>;
        return BindingBuilder<T>(b);
    }
    // A single of a default-constructible type.
    template <typename T>
    BindingBuilder<T> BindSingle() {
        static_assert(std::is_default_constructible_v<T>,
                      "give a factory for types without a default constructor");
        return BindSingle<T>([](Container&) { return std::make_shared<T>(); });
    }
    // An object made elsewhere, shared with the container.
    template <typename T>
    BindingBuilder<T> BindInstance(std::shared_ptr<T> instance) {
        if (!instance)
            throw std::invalid_argument("di: cannot bind a null instance of " + TypeName(typeid(T)));
        Binding& b = AddBinding<T>();
        b.instance = std::move(instance);
        return BindingBuilder<T>(b);
    }
    // An object the container does not own (a scene's view component, which the scene owns); it
    // must outlive every use through this container.
    template <typename T>
    BindingBuilder<T> BindInstance(T& instance) {
        // Aliasing an empty owner: a non-null pointer that keeps nothing alive.
        return BindInstance<T>(std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
    }

    // The object bound as T here or in the nearest ancestor that binds it; makes a single on first
    // use. Throws ResolveError naming the type when none binds it, when one container binds it
    // more than once, or on a dependency cycle (naming the chain).
    template <typename T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveKey(typeid(T), true));
    }
    // As Resolve, but nullptr when no container in the chain binds T.
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveKey(typeid(T), false));
    }
    // Every object bound as T, this container's first (in binding order), then the ancestors'.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : ResolveAllKey(typeid(T))) out.push_back(std::static_pointer_cast<T>(p));
        return out;
    }
    template <typename T>
    bool HasBinding() const {
        return HasKey(typeid(T));
    }

    void Build();
    void Dispose();
    bool IsBuilt() const { return _built; }
    bool IsDisposed() const { return _disposed; }

    // Watched by Lazy handles: points at this container until it is disposed.
    const std::shared_ptr<Container*>& LifeToken() const { return _token; }

private:
    template <typename T>
    Binding& AddBinding() {
        Binding& b = NewBinding(typeid(T));
        b.keys.push_back({std::type_index(typeid(T)), TypeName(typeid(T)),
                          [](const std::shared_ptr<void>& p) { return p; }});
        return b;
    }

    Binding& NewBinding(const std::type_info& type);
    std::shared_ptr<void> ResolveKey(const std::type_info& type, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllKey(const std::type_info& type);
    bool HasKey(std::type_index type) const;
    void Instantiate(Binding& b);
    void InitializeBinding(Binding& b);
    std::string Chain() const;

    std::shared_ptr<Container> _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<const Binding*> _creating;
    std::shared_ptr<Container*> _token;
    bool _building = false;
    bool _built = false;
    bool _disposed = false;
};

}  // namespace di
