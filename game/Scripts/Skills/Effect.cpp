/*
 * Reads the entity through the holder's handle on each call, so no outdated copy is kept.
 */
#include "Scripts/Skills/Effect.h"

#include "Scripts/Enemy/EntityHolder.h"

namespace Skills {

ecs::Entity Effect::Entity() const {
    const Enemy::EntityHolder* holder = EntityHolder.get();
    return holder != nullptr ? holder->EcsEntity : ecs::Entity{};
}

}  // namespace Skills
