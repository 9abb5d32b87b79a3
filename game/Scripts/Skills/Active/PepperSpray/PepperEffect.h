// The pepper on one enemy: damage over time for its duration, a stun with its visual effect
// when it has one, and its particles meanwhile.
#pragma once

#include "engine/Handle.h"

#include "Scripts/Skills/TimedEffect.h"

namespace engine {
class ParticleSystem;
}

namespace Skills::Active {

class PepperEffect : public Skills::TimedEffect {
public:
    void SetParametres(float damage, float duration, float cooldown, float stunDuration);
    void StartEffect() override;
    void StopEffect() override;

    float damage() const { return _damage; }
    float duration() const { return _duration; }
    float cooldown() const { return _cooldown; }
    float stunDuration() const { return _stunDuration; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::ParticleSystem> _particleSystem;
    float _duration = 0.f;
    float _damage = 0.f;
    float _cooldown = 0.f;
    float _stunDuration = 0.f;
};

}  // namespace Skills::Active
