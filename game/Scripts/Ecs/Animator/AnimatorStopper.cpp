/*
 * Sets the animator's speed to 0 for each body with a pending stun request. The request is left in
 * place for StunAddSystem, which must run later.
 */
#include "Scripts/Ecs/Animator/AnimatorStopper.h"

#include "engine/Animator.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Animator/AnimatorComponents.h"

namespace Ecs::Animator {

AnimatorStopper::AnimatorStopper(ecs::World& world)
    : _world(world), _stunning(world.Filter<ecs::Inc<AnimatorContainer, Abilities::Stun::AddStun>>()) {}

void AnimatorStopper::Run() {
    for (ecs::Entity entity : _stunning)
        if (engine::Animator* animator = _world.Get<AnimatorContainer>(entity).Animator.get()) animator->SetSpeed(0.f);
}

}  // namespace Ecs::Animator
