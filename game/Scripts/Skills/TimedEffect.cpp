/*
 * Plays the particles, runs the subclass's start hook, then waits out the duration in a routine
 * that ends in StopEffect.
 */
#include "Scripts/Skills/TimedEffect.h"

#include "engine/Fields.h"
#include "engine/Particles.h"

namespace Skills {

void TimedEffect::VisitFields(engine::FieldReader& fields) {
    fields("_particleSystem", _particleSystem)("_particleSystem1", _particleSystem1);
}

void TimedEffect::StartEffect() {
    for (auto* particles : {_particleSystem.get(), _particleSystem1.get()})
        if (particles != nullptr) particles->Play();
    OnStarted();
    StartRoutine(StopLater());
}

engine::Routine TimedEffect::StopLater() {
    co_await engine::WaitSeconds(_duration);
    StopEffect();
}

void TimedEffect::StopEffect() {
    // The timer and an early stop can both arrive here; only the first stops the particles and
    // raises EffectEnd.
    if (_ended) return;
    _ended = true;
    for (auto* particles : {_particleSystem.get(), _particleSystem1.get()})
        if (particles != nullptr) particles->Stop();
    EffectEnd.Invoke();
}

}  // namespace Skills
