// A value that publishes its changes: subscribing delivers the current value at once, then every
// change. Setting an equal value publishes nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "rx/Observable.h"
#include "rx/ObserverList.h"

namespace rx {

namespace detail {
template <class T>
struct PropertyCore : ObserverList<Observer<T>> {
    explicit PropertyCore(T v) : value(std::move(v)) {}
    T value;
    std::uint64_t serial = 0;  // bumped by every publish
};
}  // namespace detail

// The read side: what services hand out when only they may write.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    const T& Value() const { return core_->value; }

protected:
    using Core = detail::PropertyCore<T>;

    explicit ReadOnlyReactiveProperty(std::shared_ptr<Core> core)
        : Observable<T>([weak = std::weak_ptr<Core>(core)](Observer<T> observer) -> Disposable {
              auto c = weak.lock();
              if (!c) return {};
              auto node = c->Add(std::move(observer));
              const T now = c->value;
              c->VisitOne(*node, [&](auto& n) { n.fn.Next(now); });
              return Disposable(std::move(node));
          }),
          core_(std::move(core)) {}
    ~ReadOnlyReactiveProperty() { core_->DisposeAll(); }

    std::shared_ptr<Core> core_;
};

// Copies and moves carry the value only: subscriptions belong to the object they were made on,
// and assigning to a property sets its value (publishing when it changes).
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
    using Base = ReadOnlyReactiveProperty<T>;

public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T value) : Base(std::make_shared<typename Base::Core>(std::move(value))) {}
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        SetValue(other.Value());
        return *this;
    }
    ReactiveProperty& operator=(const T& value) {
        SetValue(value);
        return *this;
    }

    void SetValue(const T& value) {
        auto core = this->core_;  // a subscriber may destroy this object
        if constexpr (std::equality_comparable<T>) {
            if (core->value == value) return;
        }
        core->value = value;
        // If a subscriber sets the value again, that newer publish reaches everyone and the rest
        // of this one is dropped, so nobody is left holding a stale value.
        const std::uint64_t serial = ++core->serial;
        const T now = core->value;
        core->ForEach([&](auto& node) {
            if (core->serial == serial) node.fn.Next(now);
        });
    }

    const ReadOnlyReactiveProperty<T>& AsReadOnly() const { return *this; }
};

}  // namespace rx
