// A status effect that a skill puts on one enemy (burning, freezing, pulling...), run by the
// enemy's effects holder, which fills in the enemy's parts before starting it.
#include "Scripts/Skills/Effect.h"

#include "Scripts/Enemy/EntityHolder.h"

namespace Skills {

ecs::Entity Effect::Entity() const {
    const Enemy::EntityHolder* holder = EntityHolder.get();
    return holder != nullptr ? holder->EcsEntity : ecs::Entity{};
}

}  // namespace Skills
