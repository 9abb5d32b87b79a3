// The blast of the blast passive: at a critically hit enemy, it damages and throws back every
// body it touches while it grows; its damage can be critical in turn.
#include "Scripts/Skills/Passive/BoomBoost/BoomSphere.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(BoomSphere, "BoomSphere");

void BoomSphere::Boom(float damage, float radius, float poundPower) {
    _damage = damage;
    _poundPower = poundPower;
    GoOff(radius);
}

void BoomSphere::OnContact(engine::Component& other) {
    auto* holder = other.object().GetComponent<Enemy::EntityHolder>();
    if (holder == nullptr) return;
    using Ecs::Helper::Extension;
    Extension::AddExplosion(holder->EcsEntity, _poundPower, transform().position(), ExplosionRadius,
                            ExplosionUpwardModifier);
    Extension::AddDamage(holder->EcsEntity, _damage, true);
}

}  // namespace Skills::Passive
