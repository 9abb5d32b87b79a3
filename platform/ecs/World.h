// The world: entity slots with generations, one pool per component type, and the filters,
// which it keeps up to date on every structural change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/Filter.h"
#include "ecs/Pool.h"
#include "ecs/TypeId.h"

namespace ecs {

// Type lists for World::Filter.
template <class... T>
struct Inc {};
template <class... T>
struct Exc {};

class SystemList;

namespace detail {
template <class T, class... List>
inline constexpr bool kAmong = (std::is_same_v<T, List> || ...);
}  // namespace detail

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new entity is alive with no components until it gets and then loses its last one, or
    // is destroyed.
    Entity NewEntity();
    // Removes every component; the handle and all its copies read as dead afterwards.
    void DestroyEntity(Entity entity);
    bool IsAlive(Entity entity) const {
        return entity.index < slotCount_ && slots_[entity.index].generation == entity.generation;
    }
    std::size_t EntityCount() const { return alive_; }

    // The entity's component, value-initialised and added first if missing. For a dead entity,
    // a throwaway value that belongs to nobody. The reference stays valid until this
    // component is deleted or its entity destroyed: components never move.
    template <class T>
    [[gnu::always_inline]] T& Get(Entity entity);

    template <class T>
    [[gnu::always_inline]] bool Has(Entity entity) const;

    // Deletes the component if present; the entity ends when it was the last one.
    template <class T>
    void Del(Entity entity);

    // The filter of entities with every type of Include and none of Exclude, for example
    // world.Filter<Inc<Position, Velocity>, Exc<Frozen>>(). Asking twice gives the same filter;
    // it lives as long as the world.
    template <class Include, class Exclude = Exc<>>
    ecs::Filter& Filter() {
        return MakeFilter(static_cast<Include*>(nullptr), static_cast<Exclude*>(nullptr));
    }

private:
    friend class SystemList;

    // The generation steps on every birth and every death: odd while alive, even while free.
    // Handles always carry an odd one, so a handle matches only the life it was made for.
    struct Slot {
        std::uint32_t generation = 0;
        std::uint32_t components = 0;
    };

    template <class T>
    detail::Pool<T>& PoolOf();
    template <class T>
    [[gnu::noinline]] T& GetSlow(std::uint32_t index, std::uint32_t generation);
    detail::PoolBase* FindPool(std::uint32_t typeId) const {
        return pools_[typeId].get();
    }
    void AddPool(std::unique_ptr<detail::PoolBase> pool);

    void Added(std::uint32_t typeId, std::uint32_t index);
    void RemoveComponent(detail::PoolBase& pool, std::uint32_t index);
    void UpdateFilters(std::uint32_t typeId, std::uint32_t index);
    void Release(std::uint32_t index);
    // Deletes every component of the type, as one Del per entity.
    void DelAll(std::uint32_t typeId);

    template <class... I, class... X>
    ecs::Filter& MakeFilter(Inc<I...>*, Exc<X...>*);
    ecs::Filter& FilterFor(std::span<const std::uint32_t> include,
                           std::span<const std::uint32_t> exclude);

    std::vector<Slot> slots_;
    std::uint32_t slotCount_ = 0;  // slots_.size(), kept at hand for IsAlive
    std::size_t poolIndices_ = 0;  // how many entity indices every pool has room for
    std::vector<std::uint32_t> freeIndices_;
    std::size_t alive_ = 0;
    // By type id. A fixed table keeps the lookup of a visit free of bounds checks.
    std::array<std::unique_ptr<detail::PoolBase>, detail::kMaxTypes> pools_;
    std::uint32_t poolsEnd_ = 0;  // above the highest type id with a pool
    std::vector<std::vector<ecs::Filter*>> filtersByType_;  // by type id
    std::vector<std::unique_ptr<ecs::Filter>> filters_;
};

template <class T>
detail::Pool<T>& World::PoolOf() {
    static_assert(detail::kComponent<T>,
                  "a component is a non-const object type that can be value-initialised");
    const std::uint32_t id = detail::TypeId<T>();
    if (!pools_[id]) {
        AddPool(std::make_unique<detail::Pool<T>>(id));
    }
    return static_cast<detail::Pool<T>&>(*pools_[id]);
}

template <class T>
inline T& World::Get(Entity entity) {
    static_assert(detail::kComponent<T>,
                  "a component is a non-const object type that can be value-initialised");
    // The path of a visit, small enough to inline; everything else is out of line.
    if (const detail::PoolBase* pool = FindPool(detail::TypeId<T>());
        pool != nullptr && IsAlive(entity)) [[likely]] {
        if (void* value = pool->Find(entity.index)) [[likely]] {
            return *static_cast<T*>(value);
        }
    }
    return GetSlow<T>(entity.index, entity.generation);
}

// Takes the handle apart so the inlined caller need not build it in memory.
template <class T>
T& World::GetSlow(std::uint32_t index, std::uint32_t generation) {
    const Entity entity{index, generation};
    detail::Pool<T>& pool = PoolOf<T>();
    if (!IsAlive(entity)) {
        return pool.Scratch();
    }
    if (void* value = pool.Find(entity.index)) {
        return *static_cast<T*>(value);
    }
    T& value = pool.Add(entity.index);
    Added(pool.TypeId(), entity.index);
    return value;
}

template <class T>
inline bool World::Has(Entity entity) const {
    static_assert(detail::kComponent<T>,
                  "a component is a non-const object type that can be value-initialised");
    const detail::PoolBase* pool = FindPool(detail::TypeId<T>());
    return pool != nullptr && IsAlive(entity) && pool->Has(entity.index);
}

template <class T>
void World::Del(Entity entity) {
    static_assert(detail::kComponent<T>,
                  "a component is a non-const object type that can be value-initialised");
    detail::PoolBase* pool = FindPool(detail::TypeId<T>());
    if (pool != nullptr && IsAlive(entity) && pool->Has(entity.index)) {
        RemoveComponent(*pool, entity.index);
    }
}

template <class... I, class... X>
ecs::Filter& World::MakeFilter(Inc<I...>*, Exc<X...>*) {
    static_assert(sizeof...(I) > 0, "a filter needs at least one included type");
    static_assert((!detail::kAmong<I, X...> && ...),
                  "a type cannot be both included and excluded");
    const std::array<std::uint32_t, sizeof...(I)> include{PoolOf<I>().TypeId()...};
    const std::array<std::uint32_t, sizeof...(X)> exclude{PoolOf<X>().TypeId()...};
    return FilterFor(include, exclude);
}

}  // namespace ecs
