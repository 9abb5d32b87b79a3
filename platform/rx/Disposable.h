// Subscriptions as owned values: a Disposable ends its subscription when disposed or destroyed;
// a CompositeDisposable holds many; either can be tied to a component's lifetime.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace rx {

class CompositeDisposable;

namespace detail {
// What a subscription undoes when it ends. Dispose may run more than once; only the first counts.
struct DisposeTarget {
    virtual ~DisposeTarget() = default;
    virtual void Dispose() = 0;
};
}  // namespace detail

// Move-only; destroying it disposes. Whatever is not kept is ended at once, hence [[nodiscard]]:
// keep it in a member, add it to a CompositeDisposable or tie it to a component.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<detail::DisposeTarget> target) : target_(std::move(target)) {}
    Disposable(Disposable&& other) noexcept = default;
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            target_ = std::move(other.target_);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    // Safe from inside the subscription's own callback and from any other.
    void Dispose() {
        // Taken out first: disposing may destroy whatever holds this object.
        if (auto target = std::move(target_)) target->Dispose();
    }
    // True until Dispose (a stream that ended by itself still reads as held).
    bool held() const { return target_ != nullptr; }

    void AddTo(CompositeDisposable& bag) &&;
    // Ends at the component's next disable (UntilDisabled; also on destruction) or at its
    // destruction (UntilDestroyed). A component already destroyed ends it at once.
    void AddTo(engine::Component& component, engine::Lifetime lifetime) &&;

private:
    std::shared_ptr<detail::DisposeTarget> target_;
};

// A bag of subscriptions. Dispose ends all of them and leaves the bag empty and usable again.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(CompositeDisposable&&) noexcept = default;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable disposable);
    void Dispose();
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<Disposable> items_;
};

inline void Disposable::AddTo(CompositeDisposable& bag) && { bag.Add(std::move(*this)); }

}  // namespace rx
