#include "Scripts/Ecs/Systems/Skills/BoomSkillSystem.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/Skills/Boom/BoomSkillComponent.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Systems::Skills {

using Components::DamageDealer::DamageDealer;
using Components::Skills::Boom::BoomSkillComponent;
using Infrastructure::Services::VFXText::VFXTextType;
using Movement::TransformComponent;

BoomSkillSystem::BoomSkillSystem(ecs::World& world)
    : _world(world),
      _holders(world.Filter<ecs::Inc<BoomSkillComponent>>()),
      _hitEnemies(world.Filter<ecs::Inc<DamageDealer, TransformComponent, Flags::Active, Flags::EnemyFlag>>()) {}

void BoomSkillSystem::Run() {
    if (_holders.IsEmpty()) return;
    _timeToBoom -= engine::Time::Delta();
    if (_timeToBoom > 0) return;
    for (ecs::Entity enemy : _hitEnemies) {
        if (_world.Get<DamageDealer>(enemy).DamageType != VFXTextType::CriticalDamage) continue;
        const engine::Transform* transform = _world.Get<TransformComponent>(enemy).Transform.get();
        if (transform == nullptr) continue;
        // The skill may be gone while its mark stays on the hero.
        const engine::Handle<Components::Skills::Boom::IBoom> boom =
            _world.Get<BoomSkillComponent>(_holders.First()).BoomBoost;
        if (!boom) return;
        _timeToBoom = BoomDelay;
        boom->Boom(transform->position());
        return;
    }
}

}  // namespace Ecs::Systems::Skills
