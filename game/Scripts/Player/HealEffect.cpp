/*
 * Plays the particle system that the _heal field refers to, looking the handle up anew on each
 * call.
 */
#include "Scripts/Player/HealEffect.h"

#include "engine/Fields.h"
#include "engine/Particles.h"
#include "engine/Resources.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(HealEffect, "HealEffect");

void HealEffect::VisitFields(engine::FieldReader& fields) { fields("_heal", _heal); }

void HealEffect::PlayHealEffect() {
    if (engine::ParticleSystem* heal = _heal.get()) heal->Play();
}

}  // namespace Player
