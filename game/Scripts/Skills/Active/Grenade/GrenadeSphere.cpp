/*
 * Gives a thrown sphere its grenade behaviour by filling in the hooks of ThrownSphere: where the
 * follow-ups aim, and what a contact does. Damage comes from the values carried by the throw,
 * while the strength of the push is a constant of the class.
 */
#include "Scripts/Skills/Active/Grenade/GrenadeSphere.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/BlastSphere.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(GrenadeSphere, "GrenadeSphere");

void GrenadeSphere::VisitFields(engine::FieldReader& fields) {
    ThrownSphere::VisitFields(fields);
    fields("_grenadePrefab", _nextPrefab)("_addTargetRadius", _addTargetRadius);
}

engine::Vec3 GrenadeSphere::FollowUpAim(engine::Vec3 /*hero*/) const {
    // Dropping y keeps the aim level with target() and shortens the offset, so a follow-up lands
    // at most _addTargetRadius away, 2 units by default.
    const engine::Vec3 u = engine::Random::Shared().OnUnitSphere();
    return target() + engine::Vec3(u.x, 0.f, u.z) * _addTargetRadius;
}

void GrenadeSphere::OnContact(engine::Component& other) {
    auto* body = other.object().GetComponent<Enemy::EntityHolder>();
    // Contacts without an EntityHolder have no entity to damage and are ignored.
    if (body == nullptr) return;
    const bool creep = Ecs::Helper::Extension::World().Has<Ecs::Flags::EnemyType::EnemyTypeCreep>(body->EcsEntity);
    BlastHit(*body, values().damage, ThrowStrength, transform().position(), creep);
}

}  // namespace Skills::Active
