/*
 * Builds push streams out of one stored subscribe function. Each operator returns a new Observable
 * whose subscribe function subscribes to a copy of its source with an Observer that changes,
 * filters or counts what comes through, so values travel down the chain as nested calls while
 * Dispose travels back up through the returned handles. Operators that need memory allocate it
 * inside that function, which gives each subscription its own counters and buffers. A source may
 * deliver and even complete before Subscribe returns, and Take and Merge are arranged to cope with
 * that.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "rx/Disposable.h"

namespace rx {

// The value of streams that carry no data.
struct Unit {
    bool operator==(const Unit&) const = default;
};

// Three optional callbacks with no state of their own. Calls that follow a completion are not
// filtered here, so an operator that must fall silent keeps its own flag, as Take does.
template <typename T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void Next(const T& v) const {
        if (onNext) onNext(v);
    }
    // Without a handler the error is thrown out of this call into whatever code is producing the
    // stream. Operators pass errors on through their observer, so the throw happens at the last
    // observer of the chain and unwinds through all of them. `e` must not be null, since
    // rethrowing a null pointer is undefined.
    void Error(std::exception_ptr e) const {
        if (onError)
            onError(e);
        else
            std::rethrow_exception(e);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

// A cold description of a stream: subscribing runs the subscribe function, which returns what
// ends the subscription. Values are delivered synchronously on the thread that produces them.
template <typename T>
class Observable {
public:
    using SubscribeFn = std::function<Disposable(Observer<T>)>;

    Observable() = default;
    // Copies of a stream share one function, which makes capturing a stream by value cheap. It
    // also means that state captured here directly would be shared by every subscription.
    explicit Observable(SubscribeFn fn) : _subscribe(std::make_shared<SubscribeFn>(std::move(fn))) {}

    Disposable Subscribe(Observer<T> observer) const {
        // A default-constructed stream calls nothing back, not even completion.
        if (!_subscribe) return Disposable::Empty();
        return (*_subscribe)(std::move(observer));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }
    // Subscribes to completion only (values ignored).
    Disposable SubscribeCompleted(std::function<void()> onCompleted) const {
        // With no error handler set, an error of the stream is rethrown into its producer.
        return Subscribe(Observer<T>{nullptr, nullptr, std::move(onCompleted)});
    }

    static Observable Empty() {
        return Observable([](Observer<T> o) {
            o.Completed();
            return Disposable::Empty();
        });
    }
    static Observable Never() {
        return Observable([](Observer<T>) { return Disposable::Empty(); });
    }
    static Observable Return(T value) {
        return Observable([value](Observer<T> o) {
            o.Next(value);
            o.Completed();
            return Disposable::Empty();
        });
    }

    Observable Where(std::function<bool(const T&)> predicate) const {
        // The copy keeps the source's subscribe function alive when this stream was only a
        // temporary in a chain.
        auto self = *this;
        return Observable([self, predicate](Observer<T> o) {
            return self.Subscribe(Observer<T>{
                [o, predicate](const T& v) {
                    if (predicate(v)) o.Next(v);
                },
                o.onError ? o.onError : [o](std::exception_ptr e) { o.Error(e); }, [o] { o.Completed(); }});
        });
    }

    // The result type is decayed, so a selector that returns a reference still gives a stream of
    // plain values.
    template <typename F, typename R = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<R> Select(F selector) const {
        auto self = *this;
        return Observable<R>([self, selector](Observer<R> o) {
            return self.Subscribe(Observer<T>{[o, selector](const T& v) { o.Next(selector(v)); },
                                              [o](std::exception_ptr e) { o.Error(e); },
                                              [o] { o.Completed(); }});
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // Drops the first `count` values (Skip(1) drops a reactive property's current value).
    Observable Skip(int count) const {
        auto self = *this;
        return Observable([self, count](Observer<T> o) {
            // Made per subscription and shared by the copies of the handler. With a count of 1,
            // the first value compares 0 >= 1 and is dropped, the second compares 1 >= 1 and
            // passes; a count of 0 or less drops nothing.
            auto seen = std::make_shared<int>(0);
            return self.Subscribe(Observer<T>{[o, seen, count](const T& v) {
                                                  if ((*seen)++ >= count) o.Next(v);
                                              },
                                              [o](std::exception_ptr e) { o.Error(e); },
                                              [o] { o.Completed(); }});
        });
    }

    // The first `count` values, then completion.
    Observable Take(int count) const {
        auto self = *this;
        return Observable([self, count](Observer<T> o) {
            // The source is not subscribed at all here, so its side effects do not run.
            if (count <= 0) {
                o.Completed();
                return Disposable::Empty();
            }
            struct State {
                int left;
                bool done = false;
                Disposable upstream;
            };
            auto st = std::make_shared<State>(State{count});
            auto d = self.Subscribe(Observer<T>{[o, st](const T& v) {
                                                    if (st->done) return;
                                                    o.Next(v);
                                                    if (--st->left == 0) {
                                                        // Marked done and detached from the source before
                                                        // completion is reported, so the source's own
                                                        // completion, should it still come, is not passed on
                                                        // a second time.
                                                        st->done = true;
                                                        st->upstream.Dispose();
                                                        o.Completed();
                                                    }
                                                },
                                                [o, st](std::exception_ptr e) {
                                                    if (!st->done) o.Error(e);
                                                },
                                                [o, st] {
                                                    if (!st->done) {
                                                        st->done = true;
                                                        o.Completed();
                                                    }
                                                }});
            // A source that delivers while it is being subscribed reaches its last value when
            // `upstream` is still an empty handle, and disposing that does nothing.
            // Return(5).Take(1) takes this path: `done` is already set here, so the real handle is
            // disposed now.
            st->upstream = d;
            if (st->done) d.Dispose();
            return Disposable::Create([st] { st->upstream.Dispose(); });
        });
    }

    // A source that completes without a value gives completion alone, not an error.
    Observable First() const { return Take(1); }

    // Consecutive values two at a time: (v0, v1), (v1, v2), ...
    Observable<std::pair<T, T>> Pairwise() const {
        auto self = *this;
        using P = std::pair<T, T>;
        return Observable<P>([self](Observer<P> o) {
            auto prev = std::make_shared<std::optional<T>>();
            return self.Subscribe(Observer<T>{[o, prev](const T& v) {
                                                  // The first value is only remembered: 1, 2, 3 gives
                                                  // (1, 2) and (2, 3), and a single value gives
                                                  // nothing.
                                                  if (*prev) o.Next(P{**prev, v});
                                                  *prev = v;
                                              },
                                              [o](std::exception_ptr e) { o.Error(e); },
                                              [o] { o.Completed(); }});
        });
    }

    // Consecutive values in groups of `count` that do not overlap: with 2, (v0, v1), (v2, v3), ...
    // A partial group left at completion is delivered before the completion; a count below 1 is
    // taken as 1.
    Observable<std::vector<T>> Buffer(int count) const {
        auto self = *this;
        using V = std::vector<T>;
        // Clamped before the cast, as a negative count would turn into a huge unsigned size.
        const std::size_t size = count < 1 ? 1 : static_cast<std::size_t>(count);
        return Observable<V>([self, size](Observer<V> o) {
            auto group = std::make_shared<V>();
            return self.Subscribe(Observer<T>{[o, group, size](const T& v) {
                                                  group->push_back(v);
                                                  if (group->size() < size) return;
                                                  // The group is emptied before delivery, so a value
                                                  // that arrives while the handler runs starts a new
                                                  // group. With a size of 2, the values 1 to 5 give
                                                  // (1, 2) and (3, 4), and completion then delivers
                                                  // (5). An error passes on without the partial group.
                                                  V full;
                                                  full.swap(*group);
                                                  o.Next(full);
                                              },
                                              [o](std::exception_ptr e) { o.Error(e); },
                                              [o, group] {
                                                  // No empty group is delivered when the values
                                                  // divided evenly or there were none.
                                                  if (!group->empty()) {
                                                      V rest;
                                                      rest.swap(*group);
                                                      o.Next(rest);
                                                  }
                                                  o.Completed();
                                              }});
        });
    }

    // Runs `action` for each value before passing it on.
    Observable Do(std::function<void(const T&)> action) const {
        auto self = *this;
        return Observable([self, action](Observer<T> o) {
            return self.Subscribe(Observer<T>{[o, action](const T& v) {
                                                  // If the action throws, the value is not passed on,
                                                  // and the exception goes to the producer instead of
                                                  // the observer's error handler.
                                                  action(v);
                                                  o.Next(v);
                                              },
                                              [o](std::exception_ptr e) { o.Error(e); },
                                              [o] { o.Completed(); }});
        });
    }

    Observable DistinctUntilChanged() const {
        auto self = *this;
        return Observable([self](Observer<T> o) {
            auto prev = std::make_shared<std::optional<T>>();
            return self.Subscribe(Observer<T>{[o, prev](const T& v) {
                                                  // Compares with the last value passed on, not with
                                                  // all earlier ones: 1, 1, 2, 1 gives 1, 2, 1. The
                                                  // first value passes because nothing is stored yet.
                                                  if (*prev && **prev == v) return;
                                                  *prev = v;
                                                  o.Next(v);
                                              },
                                              [o](std::exception_ptr e) { o.Error(e); },
                                              [o] { o.Completed(); }});
        });
    }

    // All values of all sources; completes when every source has completed.
    static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources](Observer<T> o) {
            struct State {
                std::size_t left;
                std::vector<Disposable> subs;
            };
            // The full number of sources is set before the first is subscribed. If it were counted
            // up in the loop, a source that completes during its Subscribe would bring it to 0 and
            // end the merged stream early.
            auto st = std::make_shared<State>(State{sources.size(), {}});
            // With no sources, no completion handler would ever run to report the end.
            if (sources.empty()) o.Completed();
            for (const auto& s : sources) {
                st->subs.push_back(s.Subscribe(Observer<T>{[o](const T& v) { o.Next(v); },
                                                           [o](std::exception_ptr e) { o.Error(e); },
                                                           [o, st] {
                                                               if (--st->left == 0) o.Completed();
                                                           }}));
            }
            return Disposable::Create([st] {
                for (auto& d : st->subs) d.Dispose();
            });
        });
    }
    Observable Merge(const Observable& other) const { return Merge({*this, other}); }

private:
    // Null in a default-constructed stream, which Subscribe checks for before calling it.
    std::shared_ptr<SubscribeFn> _subscribe;
};

}  // namespace rx
