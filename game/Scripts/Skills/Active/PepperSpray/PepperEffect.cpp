// The pepper on one enemy: damage over time for its duration, a stun with its visual effect
// when it has one, and its particles meanwhile.
#include "Scripts/Skills/Active/PepperSpray/PepperEffect.h"

#include "engine/Fields.h"
#include "engine/Particles.h"
#include "engine/Resources.h"

#include "Scripts/Ecs/Helper/Extension.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(PepperEffect, "PepperEffect");

void PepperEffect::VisitFields(engine::FieldReader& fields) { fields("_particleSystem", _particleSystem); }

void PepperEffect::SetParametres(float damage, float duration, float cooldown, float stunDuration) {
    _damage = damage;
    _duration = duration;
    _cooldown = cooldown;
    _stunDuration = stunDuration;
}

void PepperEffect::StartEffect() {
    if (engine::ParticleSystem* particles = _particleSystem.get()) particles->Play();
    using Ecs::Helper::Extension;
    if (_stunDuration > 0.f) Extension::AddStunWithFx(Entity(), _stunDuration);
    Extension::AddDot(Entity(), _damage, _duration, _cooldown);
    StopAfter(_duration);
}

void PepperEffect::StopEffect() {
    if (ended()) return;
    if (engine::ParticleSystem* particles = _particleSystem.get()) particles->Stop();
    End();
}

}  // namespace Skills::Active
