#pragma once

#include <memory>
#include <typeinfo>

#include "di/Container.h"
#include "di/ResolveError.h"
#include "di/TypeName.h"

namespace di {

// A handle that resolves T from its container on first use, so two singles can depend on each
// other (A takes B, B takes Lazy<A>). It keeps no ownership: the object lives as long as the
// container that binds it, and use after that container was disposed throws ResolveError.
template <typename T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Container& container) : _container(container.LifeToken()) {}

    T& Value() const {
        auto token = _container.lock();
        if (!token || !*token)
            throw ResolveError("di: Lazy<" + TypeName(typeid(T)) + "> used after its container was disposed");
        if (!_cached) _cached = (*token)->template Resolve<T>().get();
        return *_cached;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }
    bool IsResolved() const { return _cached != nullptr; }

private:
    std::weak_ptr<Container*> _container;
    mutable T* _cached = nullptr;
};

}  // namespace di
