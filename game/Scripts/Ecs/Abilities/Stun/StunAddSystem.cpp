/*
 * Consumes stun requests, either extending the timer of a running stun or creating a stun with a
 * new timer entity. AnimatorStopper reads the same requests, so it has to run before this system
 * deletes them.
 */
#include "Scripts/Ecs/Abilities/Stun/StunAddSystem.h"

#include <algorithm>

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/ProjectileExtension.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace Ecs::Abilities::Stun {

using TimerBehaviour::Timer;

StunAddSystem::StunAddSystem(ecs::World& world) : _world(world), _requests(world.Filter<ecs::Inc<AddStun>>()) {}

void StunAddSystem::Run() {
    for (ecs::Entity entity : _requests) {
        const float duration = _world.Get<AddStun>(entity).Duration;
        // A stun whose timer entity is dead takes the other branch and gets a fresh timer.
        if (_world.Has<StunComponent>(entity) && _world.IsAlive(_world.Get<StunComponent>(entity).TimerEntity)) {
            Timer& timer = _world.Get<Timer>(_world.Get<StunComponent>(entity).TimerEntity);
            // With 2 seconds left, a request for 1.5 changes nothing and one for 3 gives 3;
            // durations never add up.
            timer.EstimateTime = std::max(timer.EstimateTime, duration);
        } else {
            const ecs::Entity timerEntity = _world.NewEntity();
            _world.Get<Timer>(timerEntity).EstimateTime = duration;
            _world.Get<StunComponent>(entity).TimerEntity = timerEntity;
            // Torn down with the stunned entity, so a body pooled mid-stun leaves no timer behind.
            Helper::ProjectileExtension::AddToDestroyable(entity, timerEntity);
            _world.Del<::Ecs::Flags::Movable>(entity);
        }
        _world.Del<AddStun>(entity);
    }
}

}  // namespace Ecs::Abilities::Stun
