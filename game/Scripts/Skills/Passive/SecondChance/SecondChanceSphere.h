// The shock sphere of the second chance and of the hero's push-back explosion: it grows to its
// radius in a tenth of a second, throws back every creep it touches meanwhile, and goes.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/GrowingSphere.h"

namespace engine {
class ParticleSystem;
}

namespace Skills::Passive {

// Reaches creeps only: mini-bosses and bosses are untouched.
class SecondChanceSphere : public GrowingSphere {
public:
    // A sphere from the template under `parent`; std::logic_error when the template lacks one.
    static SecondChanceSphere& Create(const engine::TemplateRef& prefab, engine::Transform& parent);

    void Explode(float radius, float poundPower);

    float poundPower() const { return _poundPower; }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    void OnGrown() override;
    void OnContact(engine::Component& other) override;

private:
    engine::Handle<engine::ParticleSystem> _resEffect;
    float _poundPower = 0.f;
};

}  // namespace Skills::Passive
