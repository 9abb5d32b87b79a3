/*
 * Turns a thrown sphere into a burning area. Each contact with an enemy goes through up to three
 * steps: impact damage, damage over time on its entity, and a visual effect through its
 * EffectsHolder. The damage and the visual are separate, so both are given the same stretched
 * duration to end together.
 */
#include "Scripts/Skills/Active/MolotovCoctail/MolotovSphere.h"

#include <stdexcept>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/Active/MolotovCoctail/MolotovEffect.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(MolotovSphere, "MolotovSphere");

void MolotovSphere::VisitFields(engine::FieldReader& fields) {
    ThrownSphere::VisitFields(fields);
    fields("_molotovSpherePrefab", _nextPrefab)("_molotovEffect", _molotovEffect)("_addSpawnRadius", _addSpawnRadius)(
        "_maxTargetRadius", _maxTargetRadius);
}

engine::Vec3 MolotovSphere::FollowUpAim(engine::Vec3 hero) const {
    engine::Random& random = engine::Random::Shared();
    const engine::Vec3 u = random.OnUnitSphere();
    const engine::Vec3 v = random.OnUnitSphere();
    // Two flattened random offsets are added up: a spread point around the hero, then a throw from
    // that point. With the default radii of 2 and 6 a follow-up lands at most 8 units from the
    // hero.
    const float range = random.Range(FollowUpMinRange, _maxTargetRadius);
    return hero + engine::Vec3(u.x, 0.f, u.z) * _addSpawnRadius + engine::Vec3(v.x, 0.f, v.z) * range;
}

void MolotovSphere::OnContact(engine::Component& other) {
    auto* body = other.object().GetComponent<Enemy::EntityHolder>();
    if (body == nullptr) return;
    using Ecs::Helper::Extension;
    const ThrowValues& burn = values();
    // The impact depends on explosionDamage() at the moment of contact, but the burn below is
    // applied either way.
    if (explosionDamage()) Extension::AddDamage(body->EcsEntity, burn.damage, true);
    Extension::AddDot(body->EcsEntity, burn.dotDamage, burn.dotDuration * BurnShare, burn.dotDelay);
    auto* effects = other.object().GetComponent<Enemy::EffectsHolder>();
    // An enemy without an EffectsHolder still burns; it just shows no particles.
    if (effects == nullptr) return;
    if (!_molotovEffect) throw std::logic_error("bottle on \"" + object().name() + "\" has no _molotovEffect");
    MolotovEffect& effect = effects->CreateEffect<MolotovEffect>(*_molotovEffect.value);
    // The duration must be set before ApplyEffect starts the effect. An area of 3 seconds gives 6
    // seconds of burning, as in AddDot above.
    effect.SetParametres(burn.dotDuration * BurnShare);
    effects->ApplyEffect(effect);
}

}  // namespace Skills::Active
