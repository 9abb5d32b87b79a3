/*
 * Sizes the sphere and gives a BerserkerEffect to creeps that enter while its window is open.
 * ActivateBerserker starts two clocks together: CloseWindow ends the stunning after
 * StunWindowSeconds, while the object itself stays for the whole buff. OnTriggerEnter reads the
 * flag and the stun time they share.
 */
#include "Scripts/Skills/Active/Berserker/BerserkerSphere.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Collider.h"

#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Skills/Active/Berserker/BerserkerEffect.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(BerserkerSphere, "BerserkerSphere");

void BerserkerSphere::VisitFields(engine::FieldReader& fields) {
    fields("_collider", _collider)("_visualEffect", _visualEffect);
}

void BerserkerSphere::ActivateBerserker(float stunRadius, float stunDuration, float buffDuration) {
    _stunDuration = stunDuration;
    if (physics::SphereCollider* collider = _collider.get()) collider->SetRadius(stunRadius);
    if (engine::SceneObject* visual = _visualEffect.get()) visual->transform().SetLocalScale(engine::Vec3(stunRadius));
    engine::Destroy(object(), buffDuration);
    StartRoutine(CloseWindow());
}

engine::Routine BerserkerSphere::CloseWindow() {
    co_await engine::WaitSeconds(StunWindowSeconds);
    _canApplyEffect = false;
}

void BerserkerSphere::OnTriggerEnter(engine::Component& other) {
    // Creeps arriving later walk through a sphere that is still there but no longer stuns.
    if (!_canApplyEffect) return;
    auto* health = other.object().GetComponent<Enemy::EnemyHealth>();
    if (health == nullptr || health->EnemyType() != Enemy::EnemyType::Creep) return;
    Enemy::EffectsHolder* effects = health->EffectsHolder.get();
    if (effects == nullptr) return;
    BerserkerEffect& effect = effects->CreateEffect<BerserkerEffect>();
    // Set before the effect is applied, since its StartEffect uses the time at once.
    effect.SetStunDuration(_stunDuration);
    effects->ApplyEffect(effect);
}

}  // namespace Skills::Active
