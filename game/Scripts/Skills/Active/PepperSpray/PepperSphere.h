// The pepper cloud: it stays where it was sprayed, grows in half a second and, for its whole
// life, peppers every enemy that walks in (creeps are also stunned).
#pragma once

#include <vector>

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/GrowingSphere.h"

namespace engine {
class ParticleSystem;
}

namespace Skills::Active {

class PepperSphere : public GrowingSphere {
public:
    static constexpr float CloudGrowSeconds = 0.5f;
    // The cloud outlives its particles by this much.
    static constexpr float ExtraLifeSeconds = 1.5f;
    // An enemy keeps the pepper this many times the cloud's duration.
    static constexpr float EffectShare = 2.f;

    void SprayPepper(float damage, float radius, float duration, float dotDelay, float stunDuration);

    float duration() const { return _duration; }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    void OnContact(engine::Component& other) override;

private:
    engine::TemplateRef _pepperEffect;
    std::vector<engine::Handle<engine::ParticleSystem>> _pepperParticles;
    float _damage = 0.f;
    float _duration = 0.f;
    float _dotDelay = 0.f;
    float _stunDuration = 0.f;
};

}  // namespace Skills::Active
