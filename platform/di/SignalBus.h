#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "di/SignalError.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

namespace di {

// Typed signals (plain copyable structs) delivered synchronously to their subscribers in
// subscription order. A signal must be declared before it is fired, streamed or subscribed to.
// A bus made with a parent (a scene's bus under the project's) hands every signal it does not
// declare itself to the nearest ancestor that does: firing a project signal on a scene bus reaches
// the project's listeners, and a scene bus's stream of it subscribes to the project bus.
class SignalBus {
public:
    SignalBus() = default;
    explicit SignalBus(std::shared_ptr<SignalBus> parent) : _parent(std::move(parent)) {}
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    const std::shared_ptr<SignalBus>& Parent() const { return _parent; }

    // Declaring a signal again on the same bus does nothing; declaring on a scene bus a signal the
    // project bus declares gives the scene its own, which no longer reaches the project.
    template <typename T>
    void DeclareSignal() {
        auto& slot = _signals[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<rx::Subject<T>>();
    }
    // Declared here or on an ancestor.
    template <typename T>
    bool IsDeclared() const {
        return Find(typeid(T)) != nullptr;
    }

    // Throws SignalError naming T when it is not declared.
    template <typename T>
    void Fire(const T& signal) const {
        // Held while delivering: a subscriber may drop the bus.
        Require<T>("fire")->OnNext(signal);
    }
    template <typename T>
    void Fire() const {
        Fire(T{});
    }
    // As Fire, but does nothing for a signal not declared; returns whether it was declared.
    template <typename T>
    bool TryFire(const T& signal) const {
        auto found = Find(typeid(T));
        if (!found) return false;
        std::static_pointer_cast<rx::Subject<T>>(found)->OnNext(signal);
        return true;
    }
    template <typename T>
    bool TryFire() const {
        return TryFire(T{});
    }

    // The stream of T on the bus that declares it. Throws SignalError when it is not declared.
    template <typename T>
    rx::Observable<T> GetStream() const {
        return Require<T>("stream")->AsObservable();
    }
    template <typename T>
    rx::Disposable Subscribe(std::function<void(const T&)> onSignal) const {
        return Require<T>("subscribe to")->Subscribe(std::move(onSignal));
    }

private:
    template <typename T>
    std::shared_ptr<rx::Subject<T>> Require(const char* action) const {
        auto found = Find(typeid(T));
        if (!found) ThrowUndeclared(typeid(T), action);
        return std::static_pointer_cast<rx::Subject<T>>(found);
    }
    // The subject (an rx::Subject<T>) of the nearest bus declaring the type, or nullptr.
    std::shared_ptr<void> Find(std::type_index type) const;
    [[noreturn]] static void ThrowUndeclared(const std::type_info& type, const char* action);

    std::shared_ptr<SignalBus> _parent;
    std::map<std::type_index, std::shared_ptr<void>> _signals;
};

}  // namespace di
