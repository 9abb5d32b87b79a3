// What the steering systems share: the unit vector between two points and the hero lookup.
// A hero whose transform is gone counts as no hero.
#pragma once

#include "ecs/Ecs.h"
#include "engine/Math.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Systems::Movement {

// Points this close count as one: no direction between them.
inline constexpr float MinDirectionLength = 0.00001f;

// From `from` towards `to`, of length 1; zero when the two are at most MinDirectionLength apart.
inline engine::Vec3 UnitVector(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 offset = to - from;
    const float length = glm::length(offset);
    return length <= MinDirectionLength ? engine::Vec3(0.f) : offset / length;
}

// The transform of the filter's first entity; null when the filter is empty or it is gone.
inline engine::Transform* FirstTransform(ecs::World& world, ecs::Filter& heroes) {
    if (heroes.IsEmpty()) return nullptr;
    return world.Get<::Ecs::Movement::TransformComponent>(heroes.First()).Transform.get();
}

}  // namespace Ecs::Systems::Movement
