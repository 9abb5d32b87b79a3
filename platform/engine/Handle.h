// Weak handles to scene objects and components: they read as gone once the target is destroyed,
// so nothing that outlives its target ever dangles.
#pragma once

#include <memory>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of everything a handle can point at. The life token is shared with every handle.
class Trackable {
public:
    Trackable() : life_(std::make_shared<detail::Life>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<detail::Life>& life() const { return life_; }

protected:
    // Marks the target gone before its memory is released (destruction is deferred to frame end).
    void Kill() { life_->alive = false; }

private:
    std::shared_ptr<detail::Life> life_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            target_ = target;
            life_ = LifeOf(target);
        }
    }
    Handle(T* target, std::shared_ptr<detail::Life> life) : target_(target), life_(std::move(life)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : target_(other.RawUnchecked()), life_(other.RawLife()) {}

    T* get() const { return (life_ && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    // Casts to a derived or related type; empty when the target is not one.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(get()), life_);
    }

    T* RawUnchecked() const { return target_; }
    const std::shared_ptr<detail::Life>& RawLife() const { return life_; }

private:
    static std::shared_ptr<detail::Life> LifeOf(T* target) { return target->life(); }

    T* target_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
