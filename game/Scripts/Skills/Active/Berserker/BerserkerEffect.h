// The berserker sphere's stun on one creep: stunned for the sphere's time, then the effect ends.
#pragma once

#include "engine/Routine.h"

#include "Scripts/Skills/Effect.h"

namespace Skills::Active {

class BerserkerEffect : public Skills::Effect {
public:
    void SetStunDuration(float stunDuration) { _stunDuration = stunDuration; }
    void StartEffect() override;
    void StopEffect() override;

    float stunDuration() const { return _stunDuration; }

private:
    engine::Routine Stun();

    float _stunDuration = 0.f;
    bool _ended = false;
};

}  // namespace Skills::Active
