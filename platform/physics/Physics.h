// Physics for the engine: colliders, rigid bodies, the character controller, layers, contacts
// and queries, on Bullet. Include this first; call RegisterComponents() once at start-up.
#pragma once

#include "physics/CharacterController.h"
#include "physics/Collider.h"
#include "physics/Layers.h"
#include "physics/RigidBody.h"
#include "physics/World.h"

namespace physics {

// Makes SphereCollider, CapsuleCollider, BoxCollider, RigidBody and CharacterController creatable
// from templates. Safe to call repeatedly.
void RegisterComponents();

}  // namespace physics
