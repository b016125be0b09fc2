/*
 * Pushes values, an error or a completion to a list of observers held in a shared State. Copies of
 * a Subject and the Observables made from it point to that same State, so they form one stream,
 * and the Observables keep it alive after the Subject is gone. Subscribing adds an Entry;
 * disposing marks the Entry removed and takes it off the list.
 */
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "rx/Observable.h"

namespace rx {

// A hot stream: delivers to its current subscribers, in subscription order, what is pushed after
// they subscribed. Once completed (or failed) it delivers nothing more and completes (or fails)
// late subscribers at once.
template <typename T>
class Subject {
public:
    Subject() : _state(std::make_shared<State>()) {}

    void OnNext(const T& value) const {
        if (_state->stopped) return;
        // Iterating over a copy lets a handler subscribe or dispose without invalidating the loop.
        // The removed flag skips an observer disposed by an earlier one, and an observer added
        // meanwhile misses this value.
        for (auto& entry : Snapshot()) {
            if (!entry->removed) entry->observer.Next(value);
        }
    }
    void OnError(std::exception_ptr e) const {
        if (_state->stopped) return;
        // Set before delivery, so a handler that pushes or completes again gets no effect.
        _state->stopped = true;
        _state->error = e;
        for (auto& entry : Snapshot()) {
            if (!entry->removed) entry->observer.Error(e);
        }
        _state->entries.clear();
    }
    void OnCompleted() const {
        if (_state->stopped) return;
        _state->stopped = true;
        for (auto& entry : Snapshot()) {
            if (!entry->removed) entry->observer.Completed();
        }
        _state->entries.clear();
    }
    bool HasObservers() const {
        for (auto& e : _state->entries)
            if (!e->removed) return true;
        return false;
    }
    bool IsStopped() const { return _state->stopped; }

    Observable<T> AsObservable() const {
        auto state = _state;
        return Observable<T>([state](Observer<T> o) { return Subscribe(state, std::move(o)); });
    }
    Disposable Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
        return Subscribe(_state, Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

private:
    struct Entry {
        Observer<T> observer;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        bool stopped = false;
        std::exception_ptr error;
    };

    std::vector<std::shared_ptr<Entry>> Snapshot() const { return _state->entries; }

    static Disposable Subscribe(const std::shared_ptr<State>& state, Observer<T> o) {
        if (state->stopped) {
            // The stored error tells the two endings apart: OnCompleted leaves it null.
            if (state->error)
                o.Error(state->error);
            else
                o.Completed();
            return Disposable::Empty();
        }
        auto entry = std::make_shared<Entry>(Entry{std::move(o)});
        state->entries.push_back(entry);
        // Held weakly so that an undisposed subscription does not keep the stream's state alive.
        std::weak_ptr<State> weak = state;
        return Disposable::Create([weak, entry] {
            entry->removed = true;
            if (auto s = weak.lock()) std::erase(s->entries, entry);
        });
    }

    std::shared_ptr<State> _state;
};

}  // namespace rx
