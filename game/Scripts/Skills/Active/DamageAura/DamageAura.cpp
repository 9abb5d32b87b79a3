/*
 * Creates the visible sphere once, then keeps it and the aura component on the hero's entity in
 * step with the skill's values. UpdateStats computes them and InternalUpgrade writes them out, so
 * every subscription ends in the same two steps. The component is reached through the player
 * factory, which Construct must have supplied before Activate.
 */
#include "Scripts/Skills/Active/DamageAura/DamageAura.h"

#include <stdexcept>

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Components/Skills/DamageAura/DamageAuraComponents.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(DamageAura, "DamageAura");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<DamageAura>();

void DamageAura::Construct(Infrastructure::Factories::PlayerFactory& playerFactory) { _playerFactory = &playerFactory; }

void DamageAura::Activate() {
    RecomputeOnSkillUpdate([this] { UpdateStats(); });
    if (!_damageAuraPrefab) throw std::logic_error("skill on \"" + object().name() + "\" has no _damageAuraPrefab");
    engine::InstantiateArgs args;
    args.parent = &RotationFreePoint(*this);
    engine::SceneObject& sphere = engine::Resources::Shared().Instantiate(*_damageAuraPrefab.value, args);
    _sphere = &sphere.transform();
    // Called after the sphere is stored, so that it gets its size at once.
    UpdateStats();
    RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
}

void DamageAura::UpdateStats() {
    _dotDamage = ScaledByLevel(UpgradeType::AttackStrength, UpgradeType::DotAttackStrength);
    _radius = ScaledByLevel(UpgradeType::SkillRadius);
    _dotCooldown = ScaledByLevel(UpgradeType::Cooldown);
    InternalUpgrade();
}

void DamageAura::InternalUpgrade() {
    // The update subscription is made before the sphere exists, so a missing sphere is skipped and
    // only the component is written.
    if (engine::Transform* sphere = _sphere.get()) sphere->SetLocalScale(engine::Vec3(_radius));
    if (_playerFactory == nullptr) throw std::logic_error("a skill was used before injection");
    // Taken by reference: the assignments below change the component on the entity itself.
    auto& aura = Ecs::Helper::Extension::World().Get<Ecs::Components::Skills::DamageAura::DamageAuraComponent>(
        _playerFactory->PlayerEntity);
    aura.Damage = _dotDamage;
    // With a radius of 6 the sphere is shown at scale 6 and damage reaches 3 units, which matches
    // a model one unit across.
    aura.Radius = _radius * DamageRadiusShare;
    aura.DotCooldown = _dotCooldown;
}

void DamageAura::VisitFields(engine::FieldReader& fields) {
    Skill::VisitFields(fields);
    fields("_damageAuraPrefab", _damageAuraPrefab);
}

}  // namespace Skills::Active
