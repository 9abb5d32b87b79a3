// Entity handles: a slot index plus the generation that slot had when the entity was made,
// so a handle kept after its entity died (and its slot was reused) reads as dead.
#pragma once

#include <cstdint>
#include <type_traits>

namespace ecs {

// A plain value: store it in components and scene components, compare it, copy it freely.
// Live entities never have generation 0, so a zero-initialised Entity{} is never alive.
struct Entity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend constexpr bool operator==(const Entity&, const Entity&) = default;
};

static_assert(std::is_trivially_copyable_v<Entity> && sizeof(Entity) == 8);

}  // namespace ecs
