/*
 * Turns contacts of a trail sphere into damage, stun and frost. LaunchSphere stores the numbers
 * before it sets the sphere off, since OnContact reads them as soon as something touches.
 */
#include "Scripts/Skills/Active/FreezeConus/FreezeSphere.h"

#include "engine/SceneObject.h"

#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/Active/FreezeConus/FreezeConusEffect.h"
#include "Scripts/Skills/EffectOnEnemy.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(FreezeSphere, "FreezeSphere");

void FreezeSphere::VisitFields(engine::FieldReader& fields) {
    GrowingSphere::VisitFields(fields);
    fields("_freezeEffect", _freezeEffect)("_sphereTimer", _sphereTimer);
}

void FreezeSphere::LaunchSphere(float damage, float stunDuration, float size) {
    _damage = damage;
    _stunDuration = stunDuration;
    // Full size at once, touching for its whole life.
    GoOff(size, 0.f, _sphereTimer, Contacts::WholeLife);
}

void FreezeSphere::OnContact(engine::Component& other) {
    auto* holder = other.object().GetComponent<Enemy::EntityHolder>();
    // Anything without an EntityHolder is not an enemy and is ignored.
    if (holder == nullptr) return;
    using Ecs::Helper::Extension;
    const ecs::Entity entity = holder->EcsEntity;
    Extension::AddDamage(entity, _damage, true);
    // Damage is already dealt by now; enemies without the creep flag take it but are neither
    // stunned nor frosted.
    if (!Extension::World().Has<Ecs::Flags::EnemyType::EnemyTypeCreep>(entity)) return;
    Extension::AddStunWithFx(entity, _stunDuration);
    // The frost gets the same time as the stun, so both are set to last equally long.
    ApplyEffectOn<FreezeConusEffect>(other, _freezeEffect, *this,
                                     [this](FreezeConusEffect& effect) { effect.SetParametres(_stunDuration); });
}

}  // namespace Skills::Active
