// The shock sphere of the second chance and of the hero's push-back explosion: it grows to its
// radius in a tenth of a second, throws back every creep it touches meanwhile, and goes.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Skills::Passive {

class SecondChanceSphere : public engine::Component {
public:
    static constexpr float GrowSeconds = 0.1f;
    static constexpr float LifeSeconds = 1.5f;

    void Explode(float radius, float poundPower);

    bool explosionDamage() const { return _explosionDamage; }
    float radius() const { return _radius; }
    float poundPower() const { return _poundPower; }

    void VisitFields(engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    engine::Routine DestroyLater();

    engine::Handle<engine::SceneObject> _filling;
    engine::Handle<engine::ParticleSystem> _resEffect;
    float _radius = 0.f;
    float _poundPower = 0.f;
    bool _explosionDamage = false;
};

}  // namespace Skills::Passive
