/*
 * Counts down two clocks for each damage-over-time effect, one to the next tick and one to its
 * end, and adds the damage of due ticks to the entity's DamageComponent.
 */
#include "Scripts/Ecs/Systems/DotSystem.h"

#include "engine/Time.h"

#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"

namespace Ecs::Systems {

using Components::DamageDealer::DamageComponent;
using Components::Skills::Common::DotComponent;

DotSystem::DotSystem(ecs::World& world) : _world(world), _dots(world.Filter<ecs::Inc<DotComponent>>()) {}

void DotSystem::Run() {
    const float dt = engine::Time::Delta();
    for (ecs::Entity entity : _dots) {
        DotComponent& dot = _world.Get<DotComponent>(entity);
        dot.CooldownTime -= dt;
        dot.Duration -= dt;
        if (dot.CooldownTime <= 0) {
            // Restarts from the full cooldown, so a run deals at most one tick per entity, however
            // long the frame was.
            dot.CooldownTime = dot.Cooldown;
            _world.Get<DamageComponent>(entity).Damage += dot.Damage;
        }
        // Tested after the tick, so damage due in the effect's last run still lands.
        if (dot.Duration <= 0) {
            _world.Del<DotComponent>(entity);
        }
    }
}

}  // namespace Ecs::Systems
