// A multicast list of handlers (button clicks, input-field edits). Handlers may add or remove
// handlers, or destroy the owner of the list, while it is being invoked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id Add(Handler handler) {
        const Id id = next_++;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(Id id) {
        for (auto& h : handlers_)
            if (h.id == id) h.fn = nullptr;
        Compact();
    }
    void Clear() {
        for (auto& h : handlers_) h.fn = nullptr;
        Compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& h : handlers_) n += static_cast<bool>(h.fn);
        return n;
    }

    // Handlers added meanwhile wait for the next call; removed ones are skipped.
    void Invoke(Args... args) {
        std::weak_ptr<char> alive = token_;
        ++invoking_;
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!handlers_[i].fn) continue;
            Handler fn = handlers_[i].fn;  // the handler may remove itself
            fn(args...);
            if (alive.expired()) return;  // the list went with its owner
        }
        --invoking_;
        Compact();
    }

private:
    void Compact() {
        if (invoking_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
    }
    struct Entry {
        Id id;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    Id next_ = 1;
    int invoking_ = 0;
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace engine::ui
