/*
 * Wraps a vector as a list and a vector of pairs as a dictionary, and pushes events through
 * Subject members when the contents change. Each mutator changes the storage first and raises its
 * events afterwards, inside the same call, so a handler that reads the container sees the new
 * contents. Where a change raises both a specific event and a count event, the specific one comes
 * first.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "rx/Subject.h"

namespace rx {

template <typename T>
struct CollectionAddEvent {
    int Index;
    T Value;
};

template <typename T>
struct CollectionRemoveEvent {
    int Index;
    T Value;
};

// A list whose add, remove and count events are raised after the change.
template <typename T>
class ReactiveCollection {
public:
    // For a list holding a and b, adding c raises {2, c} and then count 3. Count() is read after
    // the add handlers have run, so if one of them adds a further item, both count events carry 4.
    void Add(const T& v) {
        _items.push_back(v);
        _add.OnNext({static_cast<int>(_items.size()) - 1, v});
        _count.OnNext(Count());
    }
    // Removes only the first equal element; when none is equal it raises nothing.
    bool Remove(const T& v) {
        auto it = std::find(_items.begin(), _items.end(), v);
        if (it == _items.end()) return false;
        RemoveAt(static_cast<int>(it - _items.begin()));
        return true;
    }
    void RemoveAt(int index) {
        // Copied before the erase because the event still needs the value. at() throws
        // std::out_of_range before anything has changed; a negative index becomes a huge unsigned
        // one and is caught too.
        T v = _items.at(static_cast<std::size_t>(index));
        _items.erase(_items.begin() + index);
        _remove.OnNext({index, v});
        _count.OnNext(Count());
    }
    void Clear() {
        const bool had = !_items.empty();
        _items.clear();
        // Raised even for a list that was already empty, whereas the count event needs a real
        // change. The dropped items raise no remove events.
        _reset.OnNext(Unit{});
        if (had) _count.OnNext(0);
    }
    bool Contains(const T& v) const { return std::find(_items.begin(), _items.end(), v) != _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int i) const { return _items.at(static_cast<std::size_t>(i)); }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return _count.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }

private:
    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<int> _count;
    Subject<Unit> _reset;
};

template <typename K, typename V>
struct DictionaryAddEvent {
    K Key;
    V Value;
};

template <typename K, typename V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
};

// A dictionary kept in insertion order; add and replace events follow the change.
template <typename K, typename V>
class ReactiveDictionary {
public:
    // Finds the key by a linear scan with ==, so K needs no hash or ordering. Replacing keeps the
    // entry's position and raises no count event.
    void Set(const K& key, const V& value) {
        for (auto& [k, v] : _items) {
            if (k == key) {
                V old = v;
                v = value;
                _replace.OnNext({key, old, value});
                // The loop must end here: a handler may have changed _items, which can invalidate
                // the iterators.
                return;
            }
        }
        _items.emplace_back(key, value);
        _add.OnNext({key, value});
        _count.OnNext(Count());
    }
    void Add(const K& key, const V& value) { Set(key, value); }
    bool Remove(const K& key) {
        auto it = std::find_if(_items.begin(), _items.end(), [&](const auto& p) { return p.first == key; });
        if (it == _items.end()) return false;
        _items.erase(it);
        _count.OnNext(Count());
        return true;
    }
    // The pointer refers into _items, so a later insertion or removal can leave it dangling.
    const V* Find(const K& key) const {
        for (auto& [k, v] : _items)
            if (k == key) return &v;
        return nullptr;
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    int Count() const { return static_cast<int>(_items.size()); }
    const std::vector<std::pair<K, V>>& Items() const { return _items; }
    void Clear() {
        const bool had = !_items.empty();
        _items.clear();
        if (had) _count.OnNext(0);
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return _count.AsObservable(); }

private:
    std::vector<std::pair<K, V>> _items;
    Subject<DictionaryAddEvent<K, V>> _add;
    Subject<DictionaryReplaceEvent<K, V>> _replace;
    Subject<int> _count;
};

}  // namespace rx
