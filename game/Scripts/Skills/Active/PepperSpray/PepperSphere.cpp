/*
 * Runs one pepper cloud. SprayPepper stores the values, restarts the particles and lets
 * GrowingSphere grow the cloud; from then on each contact puts a PepperEffect on the enemy, built
 * from the stored values.
 */
#include "Scripts/Skills/Active/PepperSpray/PepperSphere.h"

#include "engine/Particles.h"
#include "engine/SceneObject.h"

#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Skills/Active/PepperSpray/PepperEffect.h"
#include "Scripts/Skills/EffectOnEnemy.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(PepperSphere, "PepperSphere");

void PepperSphere::VisitFields(engine::FieldReader& fields) {
    GrowingSphere::VisitFields(fields);
    fields("_pepperEffect", _pepperEffect)("_pepperParticles", _pepperParticles);
}

void PepperSphere::SprayPepper(float damage, float radius, float duration, float dotDelay, float stunDuration) {
    // Stored before GoOff, because OnContact reads these members once the cloud is live.
    _damage = damage;
    _duration = duration;
    _dotDelay = dotDelay;
    _stunDuration = stunDuration;
    for (const engine::Handle<engine::ParticleSystem>& handle : _pepperParticles) {
        engine::ParticleSystem* particles = handle.get();
        if (particles == nullptr) continue;
        // Stopped before the duration changes and then played again, so the particles run for the
        // new duration from their start.
        particles->Stop();
        particles->duration = duration;
        particles->Play();
    }
    // A spray of 3 seconds lives for 4.5 seconds, and an enemy touched at the very end still keeps
    // the pepper for 6.
    GoOff(radius, CloudGrowSeconds, duration + ExtraLifeSeconds, Contacts::WholeLife);
}

void PepperSphere::OnContact(engine::Component& other) {
    ApplyEffectOn<PepperEffect>(other, _pepperEffect, *this, [&](PepperEffect& effect) {
        const bool creep = other.object().GetComponent<Enemy::EnemyHealth>()->EnemyType() == Enemy::EnemyType::Creep;
        effect.SetParametres(_damage, _duration * EffectShare, _dotDelay, creep ? _stunDuration : 0.f);
    });
}

}  // namespace Skills::Active
