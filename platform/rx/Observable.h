// Streams of values with chainable operators. An Observable is a cheap value: subscribing runs
// its source, which calls the observer until the returned Disposable ends the subscription.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "rx/Disposable.h"

namespace rx {

// The value of streams that only say "now" (timers, frames, parameterless subjects).
struct Unit {
    bool operator==(const Unit&) const = default;
};

// Two consecutive values of a stream (Pairwise).
template <class T>
struct Pair {
    T previous;
    T current;
};

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;  // optional

    void Next(const T& value) const {
        if (onNext) onNext(value);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

namespace detail {

// Callbacks and predicates may take the value or nothing (handy for Unit streams).
template <class T, class F>
decltype(auto) Call(F& f, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>)
        return f(value);
    else
        return f();
}

template <class T, class F>
using CallResult = std::decay_t<decltype(Call<T>(std::declval<F&>(), std::declval<const T&>()))>;

template <class T, class F>
std::function<void(const T&)> AdaptNext(F f) {
    return [f = std::move(f)](const T& value) mutable { Call<T>(f, value); };
}

}  // namespace detail

template <class T>
class Observable {
public:
    using Source = std::function<Disposable(Observer<T>)>;

    Observable() = default;  // never emits
    explicit Observable(Source source) : source_(std::make_shared<const Source>(std::move(source))) {}

    Disposable Subscribe(Observer<T> observer) const {
        if (!source_) return {};
        return (*source_)(std::move(observer));
    }
    template <class F>
        requires(!std::same_as<std::decay_t<F>, Observer<T>>)
    Disposable Subscribe(F onNext) const {
        return Subscribe(Observer<T>{detail::AdaptNext<T>(std::move(onNext)), {}});
    }
    template <class F, class G>
    Disposable Subscribe(F onNext, G onCompleted) const {
        return Subscribe(Observer<T>{detail::AdaptNext<T>(std::move(onNext)), std::move(onCompleted)});
    }

    // Values for which `predicate` holds.
    template <class P>
    Observable<T> Where(P predicate) const {
        return Observable<T>([source = *this, predicate](Observer<T> down) {
            return source.Subscribe(Observer<T>{
                [next = std::move(down.onNext), predicate](const T& v) mutable {
                    if (detail::Call<T>(predicate, v) && next) next(v);
                },
                std::move(down.onCompleted)});
        });
    }

    // Each value mapped through `map`.
    template <class F>
    auto Select(F map) const {
        using R = detail::CallResult<T, F>;
        return Observable<R>([source = *this, map](Observer<R> down) {
            return source.Subscribe(Observer<T>{
                [next = std::move(down.onNext), map](const T& v) mutable {
                    if (next) next(detail::Call<T>(map, v));
                },
                std::move(down.onCompleted)});
        });
    }

    // (previous, current) for every value after the first; the first only opens the first pair.
    Observable<Pair<T>> Pairwise() const {
        return Observable<Pair<T>>([source = *this](Observer<Pair<T>> down) {
            return source.Subscribe(Observer<T>{
                [next = std::move(down.onNext), previous = std::optional<T>()](const T& v) mutable {
                    if (previous && next) next(Pair<T>{*previous, v});
                    previous = v;
                },
                std::move(down.onCompleted)});
        });
    }

    // Drops the first `count` values.
    Observable<T> Skip(int count) const {
        return Observable<T>([source = *this, count](Observer<T> down) {
            return source.Subscribe(Observer<T>{
                [next = std::move(down.onNext), left = count](const T& v) mutable {
                    if (left > 0) {
                        --left;
                        return;
                    }
                    if (next) next(v);
                },
                std::move(down.onCompleted)});
        });
    }

    // The first `count` values, then completes and lets go of the source.
    Observable<T> Take(int count) const {
        return Cut([count](Observer<T>& down) {
            return [&down, left = count](const T& v) mutable {
                if (left <= 0) return false;
                down.Next(v);
                return --left > 0;
            };
        }, count <= 0);
    }

    // Values while `predicate` holds; the first that fails completes the stream (not passed on).
    template <class P>
    Observable<T> TakeWhile(P predicate) const {
        return Cut([predicate](Observer<T>& down) {
            return [&down, predicate](const T& v) mutable {
                if (!detail::Call<T>(predicate, v)) return false;
                down.Next(v);
                return true;
            };
        });
    }

    // The first value, then completes.
    Observable<T> First() const { return Take(1); }

    // The first value for which `predicate` holds, then completes.
    template <class P>
    Observable<T> First(P predicate) const {
        return Cut([predicate](Observer<T>& down) {
            return [&down, predicate](const T& v) mutable {
                if (!detail::Call<T>(predicate, v)) return true;
                down.Next(v);
                return false;
            };
        });
    }

private:
    // Operators that end the stream early. `makeStep(down)` gives a step that forwards what it
    // wants and answers false when the stream must end.
    template <class MakeStep>
    Observable<T> Cut(MakeStep makeStep, bool endAtOnce = false) const {
        return Observable<T>([source = *this, makeStep, endAtOnce](Observer<T> down) -> Disposable {
            struct State final : detail::DisposeTarget {
                Observer<T> down;
                Disposable upstream;
                bool done = false;
                void Dispose() override {
                    done = true;
                    upstream.Dispose();
                }
                void End() {
                    if (done) return;
                    done = true;
                    auto completed = down.onCompleted;  // the callback may dispose us
                    upstream.Dispose();
                    if (completed) completed();
                }
            };
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            if (endAtOnce) {
                state->End();
                return Disposable(state);
            }
            std::weak_ptr<State> weak = state;
            Disposable up = source.Subscribe(Observer<T>{
                [weak, step = makeStep(state->down)](const T& v) mutable {
                    auto s = weak.lock();
                    if (!s || s->done) return;
                    if (!step(v)) s->End();
                },
                [weak] {
                    if (auto s = weak.lock()) s->End();
                }});
            if (state->done)
                up.Dispose();
            else
                state->upstream = std::move(up);
            return Disposable(state);
        });
    }

    std::shared_ptr<const Source> source_;
};

}  // namespace rx
