/*
 * Holds one creep stunned for a set time, then raises EffectEnd; SetStunDuration has to come
 * before StartEffect, which reads the time.
 */
#include "Scripts/Skills/Active/Berserker/BerserkerEffect.h"

#include "engine/Resources.h"

#include "Scripts/Ecs/Helper/Extension.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(BerserkerEffect, "BerserkerEffect");

void BerserkerEffect::StartEffect() { StartRoutine(Stun()); }

engine::Routine BerserkerEffect::Stun() {
    Ecs::Helper::Extension::AddStunWithFx(Entity(), _stunDuration);
    co_await engine::WaitSeconds(_stunDuration);
    StopEffect();
}

void BerserkerEffect::StopEffect() {
    // A repeated stop must not raise EffectEnd twice.
    if (_ended) return;
    _ended = true;
    EffectEnd.Invoke();
}

}  // namespace Skills::Active
