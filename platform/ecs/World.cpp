/*
 * Hands out entity slots, adds and removes their components, and keeps the filters in step. A
 * change runs in a fixed order: the pool first, then the slot's component count, then the filters
 * listening to that type. The slot is released last, so the filters are still given the living
 * entity's handle. Destroying an entity, deleting one component and clearing a whole type all come
 * down to these steps.
 */
#include "ecs/World.h"

#include <algorithm>
#include <utility>

namespace ecs {

World::World() = default;

// Filters go first: they point into the pools.
World::~World() {
    filters_.clear();
    for (std::unique_ptr<detail::PoolBase>& pool : pools_) {
        pool.reset();
    }
}

Entity World::NewEntity() {
    std::uint32_t index;
    if (freeIndices_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        ++slotCount_;
        // Pools share one index capacity, raised here before the new entity can receive a
        // component: the 1st entity makes it 64, the 65th 128.
        if (slots_.size() > poolIndices_) {
            poolIndices_ = std::max<std::size_t>(64, poolIndices_ * 2);
            for (std::uint32_t id = 0; id < poolsEnd_; ++id) {
                if (pools_[id] != nullptr) {
                    pools_[id]->Grow(poolIndices_);
                }
            }
        }
    } else {
        index = freeIndices_.back();
        freeIndices_.pop_back();
    }
    Slot& slot = slots_[index];
    // An even generation turns odd: a fresh slot starts at 1, and a slot freed at 2 comes back as
    // 3.
    ++slot.generation;
    slot.components = 0;
    ++alive_;
    return Entity{index, slot.generation};
}

void World::DestroyEntity(Entity entity) {
    if (!IsAlive(entity)) {
        return;
    }
    for (std::uint32_t id = 0; id < poolsEnd_ && slots_[entity.index].components > 0; ++id) {
        detail::PoolBase* pool = pools_[id].get();
        if (pool != nullptr && pool->Has(entity.index)) {
            // RemoveComponent would release the slot with its last component, and the Release
            // below would then free the index a second time.
            pool->Remove(entity.index);
            --slots_[entity.index].components;
            UpdateFilters(pool->TypeId(), entity.index);
        }
    }
    Release(entity.index);
}

void World::AddPool(std::unique_ptr<detail::PoolBase> pool) {
    const std::uint32_t id = pool->TypeId();
    if (id >= poolsEnd_) {
        poolsEnd_ = id + 1;
        filtersByType_.resize(poolsEnd_);
    }
    // Entities may already exist, so a late pool needs room for their indices before its first
    // Add.
    pool->Grow(poolIndices_);
    pools_[id] = std::move(pool);
}

void World::Added(std::uint32_t typeId, std::uint32_t index) {
    ++slots_[index].components;
    UpdateFilters(typeId, index);
}

void World::RemoveComponent(detail::PoolBase& pool, std::uint32_t index) {
    pool.Remove(index);
    --slots_[index].components;
    UpdateFilters(pool.TypeId(), index);
    if (slots_[index].components == 0) {
        Release(index);
    }
}

void World::UpdateFilters(std::uint32_t typeId, std::uint32_t index) {
    const Entity entity{index, slots_[index].generation};
    for (ecs::Filter* filter : filtersByType_[typeId]) {
        filter->Update(entity);
    }
}

void World::Release(std::uint32_t index) {
    ++slots_[index].generation;
    freeIndices_.push_back(index);
    --alive_;
}

void World::DelAll(std::uint32_t typeId) {
    detail::PoolBase* pool = FindPool(typeId);
    if (pool == nullptr) {
        return;
    }
    // Walks the pool's slots, not the entities; the count ends the walk as soon as the last
    // component is gone.
    for (std::uint32_t slot = 0; slot < pool->SlotCount() && pool->Count() > 0; ++slot) {
        const std::uint32_t owner = pool->OwnerOf(slot);
        if (owner != detail::kNone) {
            RemoveComponent(*pool, owner);
        }
    }
}

ecs::Filter& World::FilterFor(std::span<const std::uint32_t> include,
                              std::span<const std::uint32_t> exclude) {
    std::vector<std::uint32_t> includeIds(include.begin(), include.end());
    std::vector<std::uint32_t> excludeIds(exclude.begin(), exclude.end());
    for (std::vector<std::uint32_t>* ids : {&includeIds, &excludeIds}) {
        // Sorted lists without duplicates make the lookup below ignore how the request was
        // written: {3, 1, 3} and {1, 3} find the same filter.
        std::sort(ids->begin(), ids->end());
        ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
    }
    for (const std::unique_ptr<ecs::Filter>& filter : filters_) {
        if (filter->includeIds_ == includeIds && filter->excludeIds_ == excludeIds) {
            return *filter;
        }
    }

    std::vector<const detail::PoolBase*> includePools;
    std::vector<const detail::PoolBase*> excludePools;
    for (const std::uint32_t id : includeIds) {
        includePools.push_back(pools_[id].get());
    }
    for (const std::uint32_t id : excludeIds) {
        excludePools.push_back(pools_[id].get());
    }
    std::unique_ptr<ecs::Filter> filter(new ecs::Filter(includeIds, excludeIds,
                                                        std::move(includePools),
                                                        std::move(excludePools)));
    // Entities born before the filter are entered once here; later changes reach it through
    // UpdateFilters.
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        if ((slots_[index].generation & 1) != 0 && filter->Matches(index)) {
            filter->Insert(Entity{index, slots_[index].generation});
        }
    }
    for (const std::uint32_t id : includeIds) {
        filtersByType_[id].push_back(filter.get());
    }
    // Excluded types need the listing too: adding one can end a match, and removing one can start
    // it.
    for (const std::uint32_t id : excludeIds) {
        filtersByType_[id].push_back(filter.get());
    }
    filters_.push_back(std::move(filter));
    return *filters_.back();
}

}  // namespace ecs
