// Multicast callbacks for SDK events: subscribers run in subscription order, and a subscriber
// may unsubscribe itself or others while the signal is being raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sdk {

template <class... Args>
class Signal {
public:
    using Id = std::uint64_t;

    Id Subscribe(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>(Slot{next_++, std::move(fn), true});
        slots_.push_back(slot);
        return slot->id;
    }
    void Unsubscribe(Id id) {
        for (auto& s : slots_)
            if (s->id == id) s->active = false;
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->active; });
    }
    void Clear() {
        for (auto& s : slots_) s->active = false;
        slots_.clear();
    }
    size_t size() const { return slots_.size(); }

    // Subscribers added while raising wait for the next time.
    void operator()(const Args&... args) const {
        auto snapshot = slots_;
        for (auto& s : snapshot)
            if (s->active && s->fn) s->fn(args...);
    }

private:
    struct Slot {
        Id id;
        std::function<void(Args...)> fn;
        bool active;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    Id next_ = 1;
};

// Subscriptions to signals of an SDK object that may go first: each is undone when the hooks are
// cleared or destroyed, unless its SDK has already gone.
class Hooks {
public:
    Hooks() = default;
    ~Hooks() { Clear(); }
    Hooks(const Hooks&) = delete;
    Hooks& operator=(const Hooks&) = delete;

    template <class... Args, class Fn>
    void Add(Signal<Args...>& signal, std::weak_ptr<void> sdkLifetime, Fn fn) {
        const auto id = signal.Subscribe(std::move(fn));
        undo_.push_back([&signal, id, sdk = std::move(sdkLifetime)] {
            if (!sdk.expired()) signal.Unsubscribe(id);
        });
    }
    void Clear() {
        for (auto& undo : undo_) undo();
        undo_.clear();
    }
    bool empty() const { return undo_.empty(); }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace sdk
