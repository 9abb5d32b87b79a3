#include "Scripts/Ecs/Systems/PushSystem.h"

#include "physics/Physics.h"

#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Systems {

using Components::Skills::Common::PushComponent;
using Movement::RigidbodyComponent;

PushSystem::PushSystem(ecs::World& world)
    : _world(world), _pushes(world.Filter<ecs::Inc<PushComponent, RigidbodyComponent>>()) {}

void PushSystem::Run() {
    for (ecs::Entity entity : _pushes) {
        physics::RigidBody* body = _world.Get<RigidbodyComponent>(entity).Rigidbody.get();
        if (body == nullptr) continue;
        body->AddVelocityChange(_world.Get<PushComponent>(entity).Direction);
    }
}

}  // namespace Ecs::Systems
