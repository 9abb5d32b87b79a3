// The shock wave: it grows around the hero in a tenth of a second and, while it grows, damages
// and throws back every body with an entity that it touches, bosses included.
#pragma once

#include "Scripts/Skills/GrowingSphere.h"

namespace Skills::Active {

class PoundingSphere : public GrowingSphere {
public:
    // The throw's strength is this many times the pound power.
    static constexpr float ThrowShare = 4.f;
    static constexpr float ThrowRadius = 100.f;
    static constexpr float ThrowUpwardModifier = 1.f;

    void Pound(float damage, float radius, float poundPower);

    float damage() const { return _damage; }
    float poundPower() const { return _poundPower; }

protected:
    void OnContact(engine::Component& other) override;

private:
    float _damage = 0.f;
    float _poundPower = 30.f;
};

}  // namespace Skills::Active
