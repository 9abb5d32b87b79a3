// What the shock sphere does to a creep: a stun with its visual effect, then a throw away from
// the sphere's centre, then the rest of the stun.
#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"

#include "Scripts/Skills/Effect.h"

namespace Skills::Passive {

class SecondChanceEffect : public Skills::Effect {
public:
    static constexpr float ThrowDelay = 0.2f;
    static constexpr float ThrowShare = 0.8f;
    static constexpr float ThrowRadius = 3.f;
    static constexpr float ThrowUpwardModifier = 1.f;

    void SetParametres(engine::Vec3 explosionPoint, float strength);
    void StartEffect() override;
    void StopEffect() override;

    bool isStunRemoved() const { return _isStunRemoved; }

private:
    engine::Routine Run();

    engine::Vec3 _explosionPoint{0};
    float _strength = 0.f;
    float _stunDuration = 1.6f;
    bool _isStunRemoved = false;
    bool _ended = false;
};

}  // namespace Skills::Passive
