// Storage of one component type: a sparse array from entity index to slot, and paged slots
// that hold the values in place, so a component never moves while it exists.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace ecs::detail {

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// Any object type that can be value-initialised can be a component.
template <class T>
inline constexpr bool kComponent = std::is_object_v<T> && !std::is_array_v<T> &&
                                   std::is_same_v<T, std::remove_cv_t<T>> &&
                                   std::is_default_constructible_v<T> &&
                                   std::is_destructible_v<T>;

// Flags carry no state, so they need no slot storage.
template <class T>
inline constexpr bool kFlag = std::is_empty_v<T> && std::is_trivially_default_constructible_v<T> &&
                              std::is_trivially_destructible_v<T>;

// The type-independent half: membership by entity index, and slot bookkeeping. Filters test
// membership through it without knowing the type.
//
// The world keeps the per-index arrays as long as its own entity slots, so any index of a
// live entity is in range without a check.
class PoolBase {
public:
    explicit PoolBase(std::uint32_t typeId) : typeId_(typeId) {}
    virtual ~PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    std::uint32_t TypeId() const { return typeId_; }
    std::uint32_t Count() const { return count_; }

    // The component's address, or nullptr; the fast path of every lookup.
    void* Find(std::uint32_t index) const { return values_[index]; }
    bool Has(std::uint32_t index) const { return values_[index] != nullptr; }

    void Grow(std::size_t indices) {
        if (indices > values_.size()) {
            values_.resize(indices, nullptr);
            slots_.resize(indices, kNone);
        }
    }

    // Slots in order; OwnerOf gives kNone for a free slot.
    std::uint32_t SlotCount() const { return static_cast<std::uint32_t>(owners_.size()); }
    std::uint32_t OwnerOf(std::uint32_t slot) const { return owners_[slot]; }

    // Destroys the component of entity `index`, which must have one.
    void Remove(std::uint32_t index) {
        const std::uint32_t slot = slots_[index];
        values_[index] = nullptr;
        slots_[index] = kNone;
        owners_[slot] = kNone;
        --count_;
        DestroySlot(slot);
        free_.push_back(slot);
    }

protected:
    // The slot the next component goes into. Reusing the most recently freed slot keeps the
    // slots packed to the peak count.
    std::uint32_t NextSlot() const {
        return free_.empty() ? static_cast<std::uint32_t>(owners_.size()) : free_.back();
    }

    // Records that entity `index` now owns `slot` (which came from NextSlot), held at `value`.
    void Commit(std::uint32_t slot, std::uint32_t index, void* value) {
        if (!free_.empty() && free_.back() == slot) {
            free_.pop_back();
        } else {
            owners_.push_back(kNone);
        }
        owners_[slot] = index;
        values_[index] = value;
        slots_[index] = slot;
        ++count_;
    }

    virtual void DestroySlot(std::uint32_t slot) = 0;

private:
    std::uint32_t typeId_;
    std::uint32_t count_ = 0;
    std::vector<void*> values_;          // entity index -> component
    std::vector<std::uint32_t> slots_;   // entity index -> slot
    std::vector<std::uint32_t> owners_;  // slot -> entity index
    std::vector<std::uint32_t> free_;
};

template <class T>
class Pool final : public PoolBase {
public:
    using PoolBase::PoolBase;

    ~Pool() override {
        if constexpr (!kFlag<T>) {
            for (std::uint32_t slot = 0; slot < SlotCount(); ++slot) {
                if (OwnerOf(slot) != kNone) {
                    std::destroy_at(Address(slot));
                }
            }
            std::allocator<T> allocator;
            for (T* page : pages_) {
                allocator.deallocate(page, kPageSize);
            }
        }
    }

    // Adds a value-initialised component for entity `index`, which must have none.
    T& Add(std::uint32_t index) {
        const std::uint32_t slot = NextSlot();
        if constexpr (kFlag<T>) {
            Commit(slot, index, &flag_);
            return flag_;
        } else {
            if ((slot >> kPageShift) >= pages_.size()) {
                pages_.push_back(std::allocator<T>().allocate(kPageSize));
            }
            T* value = std::construct_at(Address(slot));
            Commit(slot, index, value);
            return *value;
        }
    }

    // What a dead entity's Get returns: a fresh value nobody else sees.
    T& Scratch() {
        if constexpr (kFlag<T>) {
            return flag_;
        } else {
            scratch_.reset();
            return scratch_.emplace();
        }
    }

private:
    static constexpr std::size_t kPageBytes = 16384;
    static constexpr std::size_t kPageSize =
        std::bit_floor(sizeof(T) >= kPageBytes ? std::size_t{1} : kPageBytes / sizeof(T));
    static constexpr unsigned kPageShift = std::countr_zero(kPageSize);

    T* Address(std::uint32_t slot) const {
        return pages_[slot >> kPageShift] + (slot & (kPageSize - 1));
    }

    void DestroySlot(std::uint32_t slot) override {
        if constexpr (!kFlag<T>) {
            std::destroy_at(Address(slot));
        }
    }

    struct None {};
    std::vector<T*> pages_;
    [[no_unique_address]] std::conditional_t<kFlag<T>, T, None> flag_{};
    [[no_unique_address]] std::conditional_t<kFlag<T>, None, std::optional<T>> scratch_{};
};

}  // namespace ecs::detail
