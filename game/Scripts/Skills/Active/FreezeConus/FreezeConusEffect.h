// The frost on one creep: its particles last the stun's time, and it ends with the stun (never
// by itself when the stun has no time).
#pragma once

#include <vector>

#include "engine/Handle.h"

#include "Scripts/Skills/TimedEffect.h"

namespace engine {
class ParticleSystem;
}

namespace Skills::Active {

class FreezeConusEffect : public Skills::TimedEffect {
public:
    void SetParametres(float stunDuration) {
        _stunDuration = stunDuration;
        SetDuration(stunDuration);
    }

    float stunDuration() const { return _stunDuration; }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    void OnStarted() override;
    void OnStopped() override;

private:
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
    float _stunDuration = 0.f;
};

}  // namespace Skills::Active
