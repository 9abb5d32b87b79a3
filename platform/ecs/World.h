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
        return entity.index < slots_.size() && slots_[entity.index].alive &&
               slots_[entity.index].generation == entity.generation;
    }
    std::size_t EntityCount() const { return alive_; }

    // The entity's component, value-initialised and added first if missing. For a dead entity,
    // a throwaway value that belongs to nobody. The reference stays valid until this
    // component is deleted or its entity destroyed: components never move.
    template <class T>
    T& Get(Entity entity);

    template <class T>
    bool Has(Entity entity) const;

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

    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t components = 0;
        bool alive = false;
    };

    template <class T>
    detail::Pool<T>& PoolOf();
    detail::PoolBase* FindPool(std::uint32_t typeId) const {
        return typeId < pools_.size() ? pools_[typeId].get() : nullptr;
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
    std::vector<std::uint32_t> freeIndices_;
    std::size_t alive_ = 0;
    std::vector<std::unique_ptr<detail::PoolBase>> pools_;      // by type id
    std::vector<std::vector<ecs::Filter*>> filtersByType_;       // by type id
    std::vector<std::unique_ptr<ecs::Filter>> filters_;
};

template <class T>
detail::Pool<T>& World::PoolOf() {
    static_assert(detail::kComponent<T>,
                  "a component is a non-const object type that can be value-initialised");
    const std::uint32_t id = detail::TypeId<T>();
    if (id >= pools_.size() || !pools_[id]) {
        AddPool(std::make_unique<detail::Pool<T>>(id));
    }
    return static_cast<detail::Pool<T>&>(*pools_[id]);
}

template <class T>
T& World::Get(Entity entity) {
    detail::Pool<T>& pool = PoolOf<T>();
    if (!IsAlive(entity)) {
        return pool.Scratch();
    }
    if (const std::uint32_t slot = pool.SlotOf(entity.index); slot != detail::kNone) {
        return pool.At(slot);
    }
    T& value = pool.Add(entity.index);
    Added(pool.TypeId(), entity.index);
    return value;
}

template <class T>
bool World::Has(Entity entity) const {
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
