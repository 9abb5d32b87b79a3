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

}  // namespace sdk
