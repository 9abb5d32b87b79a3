/*
 * Keeps matching entities in joining order in dense_, with sparse_ mapping an entity index to its
 * position there. Update compares the pools with the current membership and calls Insert or Erase;
 * Erase may leave holes, which Compact later removes. Loops read copies filled by TakeSnapshot, so
 * membership can change while they run.
 */
#include "ecs/Filter.h"

#include <algorithm>
#include <utility>

namespace ecs {

Filter::Filter(std::vector<std::uint32_t> includeIds, std::vector<std::uint32_t> excludeIds,
               std::vector<const detail::PoolBase*> include,
               std::vector<const detail::PoolBase*> exclude)
    : includeIds_(std::move(includeIds)),
      excludeIds_(std::move(excludeIds)),
      include_(std::move(include)),
      exclude_(std::move(exclude)) {}

bool Filter::Matches(std::uint32_t index) const {
    for (const detail::PoolBase* pool : include_) {
        if (!pool->Has(index)) {
            return false;
        }
    }
    for (const detail::PoolBase* pool : exclude_) {
        if (pool->Has(index)) {
            return false;
        }
    }
    return true;
}

void Filter::Update(Entity entity) {
    const bool member = PositionOf(entity.index) != detail::kNone;
    const bool matches = Matches(entity.index);
    // An entity whose membership already agrees keeps its place in the order, so repeated calls
    // change nothing.
    if (matches && !member) {
        Insert(entity);
    } else if (!matches && member) {
        Erase(entity.index);
    }
}

void Filter::Insert(Entity entity) {
    // Without loops nobody squeezes the holes out; bound them here.
    if (holes_ > 0 && holes_ * 2 >= dense_.size()) {
        // With 8 entries and 4 holes, 4 * 2 >= 8 compacts to 4, and the new entity takes position
        // 4.
        Compact();
    }
    if (entity.index >= sparse_.size()) {
        sparse_.resize(entity.index + 1, detail::kNone);
    }
    sparse_[entity.index] = static_cast<std::uint32_t>(dense_.size());
    dense_.push_back(entity);
    ++count_;
}

void Filter::Erase(std::uint32_t index) {
    const std::uint32_t pos = sparse_[index];
    sparse_[index] = detail::kNone;
    --count_;
    // A changed count tells running iterators to start checking their remaining entries with
    // Contains.
    ++removals_;
    if (pos + 1 == dense_.size()) {
        dense_.pop_back();
        // [A, hole, B] losing B shrinks to [A], so the last entry is never a hole.
        while (!dense_.empty() && dense_.back().generation == 0) {
            dense_.pop_back();
            --holes_;
        }
        head_ = std::min(head_, dense_.size());
    } else {
        dense_[pos] = Entity{};
        ++holes_;
        while (head_ < dense_.size() && dense_[head_].generation == 0) {
            ++head_;
        }
    }
}

void Filter::Compact() {
    if (holes_ == 0) {
        return;
    }
    std::size_t write = 0;
    // Works in place because write never passes the entry being read.
    for (const Entity entity : dense_) {
        if (entity.generation != 0) {
            sparse_[entity.index] = static_cast<std::uint32_t>(write);
            dense_[write++] = entity;
        }
    }
    dense_.resize(write);
    holes_ = 0;
    head_ = 0;
}

std::uint32_t Filter::TakeSnapshot() {
    std::uint32_t buffer;
    if (freeSnapshots_.empty()) {
        buffer = static_cast<std::uint32_t>(snapshots_.size());
        snapshots_.push_back(std::make_unique<std::vector<Entity>>());
        // Giving every buffer back must never allocate.
        freeSnapshots_.reserve(snapshots_.size());
    } else {
        buffer = freeSnapshots_.back();
        freeSnapshots_.pop_back();
    }
    // Iterators skip nothing until removals_ changes, so a hole copied here would be visited as
    // Entity{}.
    Compact();
    snapshots_[buffer]->assign(dense_.begin(), dense_.end());
    return buffer;
}

void Filter::ReleaseSnapshot(std::uint32_t buffer) { freeSnapshots_.push_back(buffer); }

}  // namespace ecs
