// A blast: a sphere that, while it grows, damages every body with an entity it touches (with
// the hero's modifiers, so it can be critical) and throws it back from the centre. The shock
// wave and the blast passive are two templates of it.
#pragma once

#include "engine/Math.h"

#include "Scripts/Skills/GrowingSphere.h"

namespace Enemy {
class EntityHolder;
}

namespace Skills {

// One body hit by a blast centred on `centre`: the damage, then, when `throwBack`, the throw.
// Explosion requests reach far beyond any blast, so each touched body gets the full strength.
void BlastHit(const Enemy::EntityHolder& body, float damage, float throwStrength, engine::Vec3 centre,
              bool throwBack = true);

class BlastSphere : public GrowingSphere {
public:
    static constexpr float ExplosionRadius = 100.f;
    static constexpr float ExplosionUpwardModifier = 1.f;

    void Blast(float damage, float radius, float throwStrength);

    float damage() const { return _damage; }
    float throwStrength() const { return _throwStrength; }

protected:
    // Any body with an entity, of any enemy kind.
    void OnContact(engine::Component& other) override;

private:
    float _damage = 0.f;
    float _throwStrength = 0.f;
};

}  // namespace Skills
