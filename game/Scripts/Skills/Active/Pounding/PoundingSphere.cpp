// The shock wave: it grows around the hero in a tenth of a second and, while it grows, damages
// and throws back every body with an entity that it touches, bosses included.
#include "Scripts/Skills/Active/Pounding/PoundingSphere.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(PoundingSphere, "PoundingSphere");

void PoundingSphere::Pound(float damage, float radius, float poundPower) {
    _damage = damage;
    _poundPower = poundPower;
    GoOff(radius);
}

void PoundingSphere::OnContact(engine::Component& other) {
    auto* holder = other.object().GetComponent<Enemy::EntityHolder>();
    if (holder == nullptr) return;
    using Ecs::Helper::Extension;
    Extension::AddDamage(holder->EcsEntity, _damage, true);
    Extension::AddExplosion(holder->EcsEntity, _poundPower * ThrowShare, transform().position(), ThrowRadius,
                            ThrowUpwardModifier);
}

}  // namespace Skills::Active
