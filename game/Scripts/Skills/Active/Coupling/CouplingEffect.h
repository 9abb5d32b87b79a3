// The coupling's pull on one creep: it is drawn toward the blast point at once and stunned for
// the stun's time, after which the effect ends.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

#include "Scripts/Skills/TimedEffect.h"

namespace Skills::Active {

class CouplingEffect : public Skills::TimedEffect {
public:
    // The pull is this many times the strength, toward the point.
    static constexpr float PullShare = -4.f;
    static constexpr float PullRadius = 100.f;
    static constexpr float PullUpwardModifier = 1.f;

    void SetParametres(engine::Vec3 explosionPoint, float strength, float stunDuration);

    engine::Vec3 explosionPoint() const { return _explosionPoint; }
    float strength() const { return _strength; }
    float stunDuration() const { return _stunDuration; }
    bool isStunRemoved() const { return _isStunRemoved; }

protected:
    void OnStarted() override;

private:
    engine::Routine RemoveStunLater();

    engine::Vec3 _explosionPoint{0.f};
    float _strength = 0.f;
    float _stunDuration = 0.f;
    bool _isStunRemoved = false;
};

}  // namespace Skills::Active
