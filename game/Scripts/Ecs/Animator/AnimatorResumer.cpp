/*
 * Sets resumed animators back to normal speed and consumes the request.
 */
#include "Scripts/Ecs/Animator/AnimatorResumer.h"

#include "engine/Animator.h"

#include "Scripts/Ecs/Animator/AnimatorComponents.h"

namespace Ecs::Animator {

AnimatorResumer::AnimatorResumer(ecs::World& world)
    : _world(world), _resuming(world.Filter<ecs::Inc<AnimatorContainer, ResumeAnimations>>()) {}

void AnimatorResumer::Run() {
    for (ecs::Entity entity : _resuming) {
        if (engine::Animator* animator = _world.Get<AnimatorContainer>(entity).Animator.get()) animator->SetSpeed(1.f);
        // Removed even when the animator is gone, so a request is handled once and does not
        // linger.
        _world.Del<ResumeAnimations>(entity);
    }
}

}  // namespace Ecs::Animator
