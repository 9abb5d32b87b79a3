#include "Scripts/Ecs/Systems/Skills/VampireSkillSystem.h"

#include "engine/Time.h"

#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/Skills/Vampire/VampireComponent.h"
#include "Scripts/Ecs/Flags/Flags.h"

namespace Ecs::Systems::Skills {

using Components::DamageDealer::DamageDealer;
using Components::Skills::Vampire::VampireComponent;
using Infrastructure::Services::VFXText::VFXTextType;

VampireSkillSystem::VampireSkillSystem(ecs::World& world)
    : _world(world),
      _holders(world.Filter<ecs::Inc<VampireComponent>>()),
      _hitEnemies(world.Filter<ecs::Inc<DamageDealer, Flags::EnemyFlag>>()) {}

void VampireSkillSystem::Run() {
    if (_holders.IsEmpty()) return;
    _vampireTimer -= engine::Time::Delta();
    if (_vampireTimer > 0) return;
    for (ecs::Entity enemy : _hitEnemies) {
        const DamageDealer hit = _world.Get<DamageDealer>(enemy);
        if (hit.DamageType != VFXTextType::CriticalDamage) continue;
        const engine::Handle<Components::Skills::Vampire::IVampire> vampire =
            _world.Get<VampireComponent>(_holders.First()).VampireGlasses;
        if (!vampire) return;
        _vampireTimer = VampireDelay;
        vampire->Vampire(hit.Damage);
        return;
    }
}

}  // namespace Ecs::Systems::Skills
