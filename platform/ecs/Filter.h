// Filters: the live set of entities that carry every included component type and no excluded
// one, kept up to date by the world and iterated through per-loop snapshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/Pool.h"

namespace ecs {

class World;

// Membership changes at once with every structural change. A loop works on a snapshot of the
// membership taken when it begins, and visits each snapshot entry that, at the moment of its
// visit, is still alive and still in the filter. So an entity that dies or stops matching during
// a loop is not visited after that; one that starts matching is first visited by the next loop.
// Nested loops, and loops from callbacks inside a visit, each take their own snapshot.
//
// Order is the order in which entities came to match (an entity that leaves and joins again
// goes to the end); a filter made when matching entities already exist takes them in index order.
class Filter {
public:
    class Iterator;
    struct End {};

    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    bool IsEmpty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    bool Contains(Entity entity) const {
        const std::uint32_t pos = PositionOf(entity.index);
        return pos != detail::kNone && dense_[pos] == entity;
    }
    // The first entity in filter order, or Entity{} when empty.
    Entity First() const { return head_ < dense_.size() ? dense_[head_] : Entity{}; }

    Iterator begin();
    End end() const { return {}; }

private:
    friend class World;

    Filter(std::vector<std::uint32_t> includeIds, std::vector<std::uint32_t> excludeIds,
           std::vector<const detail::PoolBase*> include,
           std::vector<const detail::PoolBase*> exclude);

    bool Matches(std::uint32_t index) const;
    // Brings the entity's membership in line with its components.
    void Update(Entity entity);
    void Insert(Entity entity);
    void Erase(std::uint32_t index);
    void Compact();

    std::uint32_t PositionOf(std::uint32_t index) const {
        return index < sparse_.size() ? sparse_[index] : detail::kNone;
    }

    // Snapshot buffers, one per loop in progress, kept for reuse.
    std::uint32_t TakeSnapshot();
    void ReleaseSnapshot(std::uint32_t buffer);

    std::vector<std::uint32_t> includeIds_;  // sorted; the filter's identity
    std::vector<std::uint32_t> excludeIds_;
    std::vector<const detail::PoolBase*> include_;
    std::vector<const detail::PoolBase*> exclude_;

    // Removal leaves a hole (Entity{}) so the order holds; holes are squeezed out lazily.
    std::vector<Entity> dense_;
    std::vector<std::uint32_t> sparse_;  // entity index -> position in dense_
    std::size_t count_ = 0;
    std::size_t holes_ = 0;
    std::size_t head_ = 0;  // every entry before it is a hole
    std::uint64_t removals_ = 0;

    std::vector<std::unique_ptr<std::vector<Entity>>> snapshots_;
    std::vector<std::uint32_t> freeSnapshots_;
};

// Iterates one loop's snapshot. It can be neither copied nor moved: a range-for holds it for the
// loop's duration and gives the snapshot back when the loop ends, however it ends.
class Filter::Iterator {
public:
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    ~Iterator() { filter_->ReleaseSnapshot(buffer_); }

    Entity operator*() const { return data_[pos_]; }
    Iterator& operator++() {
        ++pos_;
        SkipGone();
        return *this;
    }
    friend bool operator==(const Iterator& it, End) { return it.pos_ == it.size_; }

private:
    friend class Filter;

    explicit Iterator(Filter& filter)
        : filter_(&filter), buffer_(filter.TakeSnapshot()), removals_(filter.removals_) {
        const std::vector<Entity>& snapshot = *filter.snapshots_[buffer_];
        data_ = snapshot.data();
        size_ = snapshot.size();
        SkipGone();
    }

    // Until the filter loses a member, every snapshot entry is still a member.
    void SkipGone() {
        if (filter_->removals_ == removals_) [[likely]] {
            return;
        }
        while (pos_ < size_ && !filter_->Contains(data_[pos_])) {
            ++pos_;
        }
    }

    Filter* filter_;
    std::uint32_t buffer_;
    std::uint64_t removals_;
    const Entity* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
};

inline Filter::Iterator Filter::begin() { return Iterator(*this); }

}  // namespace ecs
