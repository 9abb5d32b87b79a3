// The blast of the blast passive: at a critically hit enemy, it damages and throws back every
// body it touches while it grows; its damage can be critical in turn.
#pragma once

#include "Scripts/Skills/GrowingSphere.h"

namespace Skills::Passive {

class BoomSphere : public GrowingSphere {
public:
    // Explosion requests reach far beyond the sphere, so each touched body gets the full push.
    static constexpr float ExplosionRadius = 100.f;
    static constexpr float ExplosionUpwardModifier = 1.f;

    void Boom(float damage, float radius, float poundPower);

    float damage() const { return _damage; }
    float poundPower() const { return _poundPower; }

protected:
    // Any body with an entity, of any enemy kind.
    void OnContact(engine::Component& other) override;

private:
    float _damage = 0.f;
    float _poundPower = 30.f;
};

}  // namespace Skills::Passive
