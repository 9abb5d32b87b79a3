#include "Scripts/Ecs/Systems/Skills/DamageAuraSystem.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Components/Skills/DamageAura/DamageAuraComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Systems::Skills {

using Components::Skills::DamageAura::AuraDamage;
using Components::Skills::DamageAura::DamageAuraComponent;
using Ecs::Flags::Active;
using Ecs::Flags::EnemyFlag;
using Ecs::Flags::PlayerFlag;
using Helper::Extension;
using Movement::TransformComponent;

DamageAuraSystem::DamageAuraSystem(ecs::World& world)
    : _world(world),
      _hero(world.Filter<ecs::Inc<TransformComponent, DamageAuraComponent, PlayerFlag>>()),
      _outside(world.Filter<ecs::Inc<TransformComponent, EnemyFlag, Active>, ecs::Exc<AuraDamage>>()),
      _inside(world.Filter<ecs::Inc<TransformComponent, AuraDamage, EnemyFlag, Active>>()) {}

void DamageAuraSystem::Run() {
    if (_hero.IsEmpty()) return;
    const ecs::Entity hero = _hero.First();
    const engine::Transform* heroTransform = _world.Get<TransformComponent>(hero).Transform.get();
    if (heroTransform == nullptr) return;
    const engine::Vec3 center = heroTransform->position();
    const DamageAuraComponent aura = _world.Get<DamageAuraComponent>(hero);
    const float dt = engine::Time::Delta();

    // Coming in is measured in space; staying in the ground plane, so a flyer that entered
    // stays in however high it goes.
    for (ecs::Entity enemy : _outside) {
        const engine::Transform* transform = _world.Get<TransformComponent>(enemy).Transform.get();
        if (transform == nullptr || engine::Distance(transform->position(), center) > aura.Radius) continue;
        _world.Get<AuraDamage>(enemy).TimeToNextDamage = aura.DotCooldown;
        Extension::AddDamage(enemy, aura.Damage, true);
    }
    for (ecs::Entity enemy : _inside) {
        const engine::Transform* transform = _world.Get<TransformComponent>(enemy).Transform.get();
        if (transform == nullptr) continue;
        if (engine::Distance(engine::Flat(transform->position()), engine::Flat(center)) > aura.Radius) {
            _world.Del<AuraDamage>(enemy);
            continue;
        }
        AuraDamage& timer = _world.Get<AuraDamage>(enemy);
        timer.TimeToNextDamage -= dt;
        if (timer.TimeToNextDamage <= 0) {
            timer.TimeToNextDamage = aura.DotCooldown;
            Extension::AddDamage(enemy, aura.Damage, true);
        }
    }
}

}  // namespace Ecs::Systems::Skills
