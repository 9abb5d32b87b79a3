/*
 * Feeds body speed into the animator's damped parameter, on one call in five. Active bodies report
 * their real speed and the others 0; the two filters differ only in that flag, so no entity is in
 * both.
 */
#include "Scripts/Ecs/Animator/AnimatorSpeedSystem.h"

#include "engine/Animator.h"
#include "engine/Time.h"
#include "physics/RigidBody.h"

#include "Scripts/Ecs/Animator/AnimatorComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Animator {

using ::Ecs::Movement::RigidbodyComponent;

AnimatorSpeedSystem::AnimatorSpeedSystem(ecs::World& world)
    : _world(world),
      _moving(world.Filter<ecs::Inc<RigidbodyComponent, AnimatorContainer, ::Ecs::Flags::Active>>()),
      _halted(world.Filter<ecs::Inc<RigidbodyComponent, AnimatorContainer>, ecs::Exc<::Ecs::Flags::Active>>()) {}

void AnimatorSpeedSystem::Run() {
    // The old value is compared before the increment: calls seeing 0 to 3 return, the one seeing 4
    // goes on and resets the counter. The first update therefore comes on the fifth call.
    if (_counter++ < RunsBetweenUpdates) return;
    _counter = 0;
    const float dt = engine::Time::Delta();
    for (ecs::Entity entity : _moving) {
        RigidbodyComponent& body = _world.Get<RigidbodyComponent>(entity);
        const physics::RigidBody* rigidbody = body.Rigidbody.get();
        engine::Animator* animator = _world.Get<AnimatorContainer>(entity).Animator.get();
        if (rigidbody == nullptr || animator == nullptr) continue;
        const float speed = glm::length(rigidbody->velocity());
        // Written only here in the moving loop, so a halted body keeps its last measured speed.
        body.LastVelocity = speed;
        animator->SetFloat(Speed, speed, DampTime, dt);
    }
    for (ecs::Entity entity : _halted)
        if (engine::Animator* animator = _world.Get<AnimatorContainer>(entity).Animator.get())
            animator->SetFloat(Speed, 0.f, DampTime, dt);
}

}  // namespace Ecs::Animator
