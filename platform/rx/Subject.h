// Hot streams the owner pushes into: Subject<T> (an Observable with operators; Subject<Unit> for
// "it happened") and Event<Args...>, a plain multicast callback list.
#pragma once

#include <functional>
#include <memory>

#include "rx/Observable.h"
#include "rx/ObserverList.h"

namespace rx {

template <class T>
class Subject : public Observable<T> {
    using List = detail::ObserverList<Observer<T>>;
    struct Core : List {
        bool completed = false;
    };

public:
    Subject() : Subject(std::make_shared<Core>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() {
        // Subscriptions outliving the subject must not call into what their callbacks captured.
        core_->DisposeAll();
    }

    void OnNext(const T& value) {
        if (core_->completed) return;
        auto core = core_;
        core->ForEach([&](auto& node) { node.fn.Next(value); });
    }
    void OnNext()
        requires std::is_same_v<T, Unit>
    {
        OnNext(Unit{});
    }
    // Tells every subscriber the stream ended and drops them; later subscribers end at once.
    void OnCompleted() {
        if (core_->completed) return;
        core_->completed = true;
        auto core = core_;
        core->ForEach([](auto& node) { node.fn.Completed(); });
        core->DisposeAll();
    }
    bool HasObservers() const { return core_->HasLive(); }

private:
    explicit Subject(std::shared_ptr<Core> core)
        : Observable<T>([weak = std::weak_ptr<Core>(core)](Observer<T> observer) -> Disposable {
              auto c = weak.lock();
              if (!c) return {};
              if (c->completed) {
                  observer.Completed();
                  return {};
              }
              return Disposable(c->Add(std::move(observer)));
          }),
          core_(std::move(core)) {}

    std::shared_ptr<Core> core_;
};

// A multicast callback list: subscribers in subscription order, each subscription a Disposable.
template <class... Args>
class Event {
    using Fn = std::function<void(Args...)>;
    using List = detail::ObserverList<Fn>;

public:
    Event() : list_(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { list_->DisposeAll(); }

    Disposable Subscribe(Fn fn) { return Disposable(list_->Add(std::move(fn))); }
    void Invoke(const Args&... args) {
        auto list = list_;
        list->ForEach([&](auto& node) { node.fn(args...); });
    }
    bool HasSubscribers() const { return list_->HasLive(); }
    // Drops every subscriber; their Disposables then do nothing.
    void Clear() { list_->DisposeAll(); }

private:
    std::shared_ptr<List> list_;
};

}  // namespace rx
