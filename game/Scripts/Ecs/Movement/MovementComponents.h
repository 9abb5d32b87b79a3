// Where a body is and how it is steered: its transform, its rigid body, its speed and the
// steering written each frame and applied in the physics step.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace physics {
class RigidBody;
}

namespace Ecs::Movement {

struct TransformComponent {
    engine::Handle<engine::Transform> Transform;
};

struct RigidbodyComponent {
    engine::Handle<physics::RigidBody> Rigidbody;
    // The speed last passed on to the animator.
    float LastVelocity = 0;
};

// The enemy's level-scaled move speed, units per second.
struct SpeedComponent {
    float Speed = 0;
};

struct MoveComponent {
    engine::Vec3 Direction{0};
    float Speed = 0;
};

// Steer straight at the hero.
struct MoveToPlayer {};

}  // namespace Ecs::Movement
