/*
 * Places each eased mover from its start, its end and the current game time rather than adding a
 * step to its last position, so uneven frames build up no drift.
 */
#include "Scripts/Ecs/Projectiles/Systems/EaseMovingSystem.h"

#include "engine/Time.h"

#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Projectiles/ProjectileComponents.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace Ecs::Projectiles {

using ::Ecs::Movement::TransformComponent;
using TimerBehaviour::Timer;

EaseMovingSystem::EaseMovingSystem(ecs::World& world)
    : _world(world), _filter(world.Filter<ecs::Inc<EaseMoving, TransformComponent, Timer>>()) {}

void EaseMovingSystem::Run() {
    const float now = static_cast<float>(engine::Time::Now());
    for (ecs::Entity entity : _filter) {
        engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        // With its transform gone the mover has nothing left to move, so its entity is dropped at
        // once.
        if (transform == nullptr) {
            _world.DestroyEntity(entity);
            continue;
        }
        const EaseMoving& move = _world.Get<EaseMoving>(entity);
        // Sets the exact end point, which the last eased step need not have hit; the entity itself
        // stays.
        if (_world.Get<Timer>(entity).IsTimeUp()) {
            transform->SetPosition(move.EndPosition);
            continue;
        }
        // Start time 10, duration 2 and now 10.5 give 0.25; without an ease function, a move from
        // x 0 to x 8 then stands at x 2. A zero duration counts as finished and avoids the
        // division.
        const float elapsed = move.Duration > 0 ? (now - move.StartTime) / move.Duration : 1.f;
        const float progress = move.EaseFunction != nullptr ? move.EaseFunction(elapsed, 0.f, 0.f) : elapsed;
        // Not clamped: eases that overshoot carry past the end.
        transform->SetPosition(move.StartPosition + (move.EndPosition - move.StartPosition) * progress);
    }
}

}  // namespace Ecs::Projectiles
