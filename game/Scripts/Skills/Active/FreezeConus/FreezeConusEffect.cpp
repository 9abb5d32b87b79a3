/*
 * Fits a set of particle systems to the stun's time when the effect starts and stops them when it
 * ends. OnStarted reads the time that SetParametres stored, so the parameters must be set before
 * the start.
 */
#include "Scripts/Skills/Active/FreezeConus/FreezeConusEffect.h"

#include "engine/Fields.h"
#include "engine/Particles.h"
#include "engine/Resources.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(FreezeConusEffect, "FreezeConusEffect");

void FreezeConusEffect::VisitFields(engine::FieldReader& fields) {
    TimedEffect::VisitFields(fields);
    fields("_particleSystems", _particleSystems);
}

void FreezeConusEffect::OnStarted() {
    for (const engine::Handle<engine::ParticleSystem>& handle : _particleSystems) {
        engine::ParticleSystem* particles = handle.get();
        if (particles == nullptr) continue;
        // Stopped first, so that Play begins afresh with the new duration and lifetime.
        particles->Stop();
        particles->duration = _stunDuration;
        particles->startLifetime = _stunDuration;
        particles->Play();
    }
}

void FreezeConusEffect::OnStopped() {
    for (const engine::Handle<engine::ParticleSystem>& handle : _particleSystems) {
        if (engine::ParticleSystem* particles = handle.get()) particles->Stop();
    }
}

}  // namespace Skills::Active
