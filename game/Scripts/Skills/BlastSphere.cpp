/*
 * Passes a blast's damage and throw on to each body the growing sphere touches.
 */
#include "Scripts/Skills/BlastSphere.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills {

// Both effects are requests on the body's entity; without `throwBack` only the damage is made.
void BlastHit(const Enemy::EntityHolder& body, float damage, float throwStrength, engine::Vec3 centre,
              bool throwBack) {
    using Ecs::Helper::Extension;
    Extension::AddDamage(body.EcsEntity, damage, true);
    if (throwBack)
        Extension::AddExplosion(body.EcsEntity, throwStrength, centre, BlastSphere::ExplosionRadius,
                                BlastSphere::ExplosionUpwardModifier);
}

// The values are set before GoOff, since contacts read them.
void BlastSphere::Blast(float damage, float radius, float throwStrength) {
    _damage = damage;
    _throwStrength = throwStrength;
    GoOff(radius);
}

void BlastSphere::OnContact(engine::Component& other) {
    // The throw is centred on where the sphere is at the contact; bodies without an EntityHolder
    // are ignored.
    if (auto* body = other.object().GetComponent<Enemy::EntityHolder>())
        BlastHit(*body, _damage, _throwStrength, transform().position());
}

}  // namespace Skills
