/*
 * Holds the pepper's numbers until the effect starts on an enemy, then hands them to the entity as
 * a stun and damage over time. SetParametres must therefore come before the start.
 */
#include "Scripts/Skills/Active/PepperSpray/PepperEffect.h"

#include "engine/Resources.h"

#include "Scripts/Ecs/Helper/Extension.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(PepperEffect, "PepperEffect");

void PepperEffect::SetParametres(float damage, float duration, float cooldown, float stunDuration) {
    _damage = damage;
    SetDuration(duration);
    _cooldown = cooldown;
    _stunDuration = stunDuration;
}

void PepperEffect::OnStarted() {
    using Ecs::Helper::Extension;
    // A stun of 0 means none: PepperSphere passes that for enemies other than creeps.
    if (_stunDuration > 0.f) Extension::AddStunWithFx(Entity(), _stunDuration);
    Extension::AddDot(Entity(), _damage, duration(), _cooldown);
}

}  // namespace Skills::Active
