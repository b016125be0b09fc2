#pragma once

#include "rx/Subject.h"

namespace rx {

// A value with a change stream. A subscriber receives the current value at once, then every
// change; setting a value equal to the current one notifies nobody unless the set is forced.
template <typename T>
class ReactiveProperty {
public:
    ReactiveProperty() : _value(std::make_shared<T>()) {}
    explicit ReactiveProperty(T initial) : _value(std::make_shared<T>(std::move(initial))) {}

    const T& Value() const { return *_value; }
    void SetValue(const T& v) {
        if (*_value == v) return;
        SetValueAndForceNotify(v);
    }
    void SetValueAndForceNotify(const T& v) {
        *_value = v;
        _changes.OnNext(*_value);
    }

    Observable<T> AsObservable() const {
        auto value = _value;
        auto changes = _changes.AsObservable();
        return Observable<T>([value, changes](Observer<T> o) {
            o.Next(*value);
            return changes.Subscribe(std::move(o));
        });
    }
    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }
    // Ends every subscription (they receive completion).
    void Dispose() { _changes.OnCompleted(); }

private:
    std::shared_ptr<T> _value;
    Subject<T> _changes;
};

}  // namespace rx
