/*
 * Ends stuns whose timer is up or gone, and leaves two requests on the body: one for
 * AnimatorResumer and one to get back the movement that StunAddSystem took away.
 */
#include "Scripts/Ecs/Abilities/Stun/StunRemover.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Animator/AnimatorComponents.h"
#include "Scripts/Ecs/Helper/ProjectileExtension.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace Ecs::Abilities::Stun {

StunRemover::StunRemover(ecs::World& world) : _world(world), _stunned(world.Filter<ecs::Inc<StunComponent>>()) {}

void StunRemover::Run() {
    for (ecs::Entity entity : _stunned) {
        const ecs::Entity timerEntity = _world.Get<StunComponent>(entity).TimerEntity;
        // A timer torn down by other code ends the stun as one that is up.
        if (_world.IsAlive(timerEntity) && !_world.Get<TimerBehaviour::Timer>(timerEntity).IsTimeUp()) continue;
        // Unlinked before it is destroyed, so the body's teardown list does not keep a dead timer.
        Helper::ProjectileExtension::RemoveFromDestroyable(entity, timerEntity);
        _world.DestroyEntity(timerEntity);
        // Get adds the tag when it is missing; the returned reference is not needed.
        _world.Get<::Ecs::Animator::ResumeAnimations>(entity);
        _world.Del<StunComponent>(entity);
        _world.Get<Movement::Flags::RevertMovable>(entity);
    }
}

}  // namespace Ecs::Abilities::Stun
