#include "Scripts/Ecs/Systems/DamageDealerSystem.h"

#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/HealthComponent.h"

namespace Ecs::Systems {

using Components::HealthComponent;
using Components::DamageDealer::DamageDealer;

DamageDealerSystem::DamageDealerSystem(ecs::World& world)
    : _world(world), _hits(world.Filter<ecs::Inc<DamageDealer>>()) {}

void DamageDealerSystem::Run() {
    for (ecs::Entity entity : _hits) {
        const float damage = _world.Get<DamageDealer>(entity).Damage;
        // A hit on something without health (a pick-up touched by a skill) is dropped too, or
        // it would stay and show its number again every frame.
        if (_world.Has<HealthComponent>(entity)) {
            // Held by value: dealing may end the game and tear down anything, this entity too.
            const engine::Handle<Interfaces::IDamageable> damageable =
                _world.Get<HealthComponent>(entity).Damageable;
            if (damageable) {
                damageable->TakeDamage(damage);
            }
        }
        _world.Del<DamageDealer>(entity);
    }
}

}  // namespace Ecs::Systems
