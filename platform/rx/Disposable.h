#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rx {

class CompositeDisposable;

// A handle to something that can be ended once: a subscription, a timer, a registration.
// Copies share the same underlying state; disposing any copy disposes it for all, and a second
// dispose does nothing. Dropping the last handle does not dispose (as with subscriptions kept
// alive by their source); own it through a CompositeDisposable or SerialDisposable for RAII.
class Disposable {
public:
    Disposable() = default;
    static Disposable Create(std::function<void()> dispose) {
        Disposable d;
        d._state = std::make_shared<State>();
        d._state->dispose = std::move(dispose);
        return d;
    }
    static Disposable Empty() { return Create(nullptr); }

    void Dispose() const {
        if (!_state || _state->disposed) return;
        _state->disposed = true;
        auto fn = std::move(_state->dispose);
        _state->dispose = nullptr;
        if (fn) fn();
    }
    bool IsDisposed() const { return !_state || _state->disposed; }
    // Adds this to `composite` and returns itself, for chaining after Subscribe.
    Disposable AddTo(CompositeDisposable& composite) const;

private:
    struct State {
        bool disposed = false;
        std::function<void()> dispose;
    };
    std::shared_ptr<State> _state;
};

// A collection of disposables ended together. Clear disposes what it holds and stays usable;
// Dispose ends it for good, and anything added afterwards is disposed at once. The destructor
// disposes.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(const Disposable& d) {
        if (_disposed) {
            d.Dispose();
            return;
        }
        _items.push_back(d);
    }
    void Clear() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& d : items) d.Dispose();
    }
    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        Clear();
    }
    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

inline Disposable Disposable::AddTo(CompositeDisposable& composite) const {
    composite.Add(*this);
    return *this;
}

// Holds one disposable at a time: setting a new one disposes the previous. Disposes on destruction.
class SerialDisposable {
public:
    SerialDisposable() = default;
    ~SerialDisposable() { _current.Dispose(); }
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    void Set(Disposable d) {
        auto old = std::move(_current);
        _current = std::move(d);
        old.Dispose();
    }
    void Dispose() { Set(Disposable()); }

private:
    Disposable _current;
};

}  // namespace rx
