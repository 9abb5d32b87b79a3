/*
 * Looks the hero's transform up in the ECS world on every call and caches nothing.
 */
#include "Scripts/Units/Hero.h"

#include "ecs/Ecs.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Units {

engine::Transform* HeroTransform() {
    if (!Ecs::EcsStartup::HasWorld()) return nullptr;
    ecs::World& world = Ecs::EcsStartup::World();
    ecs::Filter& heroes = world.Filter<ecs::Inc<Ecs::Flags::PlayerFlag, Ecs::Movement::TransformComponent>>();
    if (heroes.IsEmpty()) return nullptr;
    // The stored handle may itself yield null, so callers must check even when an entity matched.
    return world.Get<Ecs::Movement::TransformComponent>(heroes.First()).Transform.get();
}

}  // namespace Units
