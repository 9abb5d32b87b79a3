// The pepper on one enemy: damage over time for its duration, a stun with its visual effect
// when it has one, and its particles meanwhile.
#pragma once

#include "Scripts/Skills/TimedEffect.h"

namespace Skills::Active {

class PepperEffect : public Skills::TimedEffect {
public:
    void SetParametres(float damage, float duration, float cooldown, float stunDuration);

    float damage() const { return _damage; }
    float cooldown() const { return _cooldown; }
    float stunDuration() const { return _stunDuration; }

protected:
    void OnStarted() override;

private:
    float _damage = 0.f;
    float _cooldown = 0.f;
    float _stunDuration = 0.f;
};

}  // namespace Skills::Active
