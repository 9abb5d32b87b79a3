/*
 * Pushes each rigid body whose entity carries an explosion, using the strength, centre, radius and
 * upward modifier stored in that component.
 */
#include "Scripts/Ecs/Systems/ExplosionSystem.h"

#include "physics/Physics.h"

#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Systems {

using Components::Skills::Common::ExplosionComponent;
using Movement::RigidbodyComponent;

ExplosionSystem::ExplosionSystem(ecs::World& world)
    : _world(world), _explosions(world.Filter<ecs::Inc<ExplosionComponent, RigidbodyComponent>>()) {}

// The component is read but not removed here, so the push is repeated on each run for as long as
// the entity keeps it.
void ExplosionSystem::Run() {
    for (ecs::Entity entity : _explosions) {
        physics::RigidBody* body = _world.Get<RigidbodyComponent>(entity).Rigidbody.get();
        // An entity whose body is gone is skipped, and its explosion component stays.
        if (body == nullptr) continue;
        const ExplosionComponent& explosion = _world.Get<ExplosionComponent>(entity);
        body->AddExplosionVelocityChange(explosion.Strength, explosion.ExplosionPoint, explosion.Radius,
                                         explosion.UpwardModifier);
    }
}

}  // namespace Ecs::Systems
