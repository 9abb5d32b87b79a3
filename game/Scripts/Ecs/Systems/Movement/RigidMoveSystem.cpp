#include "Scripts/Ecs/Systems/Movement/RigidMoveSystem.h"

#include "physics/Physics.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::MoveComponent;
using ::Ecs::Movement::RigidbodyComponent;

RigidMoveSystem::RigidMoveSystem(ecs::World& world)
    : _world(world),
      _movers(world.Filter<ecs::Inc<MoveComponent, RigidbodyComponent, Flags::Active, Flags::Movable>>()),
      _held(world.Filter<ecs::Inc<RigidbodyComponent, MoveComponent, Flags::Active>, ecs::Exc<Flags::Movable>>()) {}

void RigidMoveSystem::Run() {
    for (ecs::Entity entity : _movers) {
        physics::RigidBody* body = _world.Get<RigidbodyComponent>(entity).Rigidbody.get();
        if (body == nullptr) continue;
        const MoveComponent& move = _world.Get<MoveComponent>(entity);
        // The change is applied here, not queued, so the cap sees it; pushes queued by this
        // frame's systems still come on top, until the next step caps again.
        engine::Vec3 velocity = body->velocity() + engine::Flat(move.Direction);
        const float speed = glm::length(velocity);
        if (speed > move.Speed) velocity *= move.Speed / speed;
        body->SetVelocity(velocity);
        body->SetMass(MovingMass);
    }
    for (ecs::Entity entity : _held) {
        physics::RigidBody* body = _world.Get<RigidbodyComponent>(entity).Rigidbody.get();
        if (body == nullptr) continue;
        body->SetVelocity(engine::Vec3(0.f));
        body->SetMass(HeldMass);
    }
}

}  // namespace Ecs::Systems::Movement
