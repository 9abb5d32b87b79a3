/*
 * Runs as a chain of tweens in which each completion starts the next step. The throw's arc ends in
 * CouplingExplode; its scale tween ends in NextJump or, with no hops left, in a delayed destroy; a
 * hop's arc leads back to CouplingExplode. Trigger contacts do harm only while _explosionDamage is
 * set, which lasts for one explosion's tween.
 */
#include "Scripts/Skills/Active/Coupling/CouplingSphere.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/Active/Coupling/CouplingEffect.h"
#include "Scripts/Skills/EffectOnEnemy.h"
#include "Scripts/Skills/SkillMath.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(CouplingSphere, "CouplingSphere");

namespace {

// The hops' tweens call back into the explosive only while it exists.
template <class F>
auto IfAlive(CouplingSphere* sphere, F f) {
    // The callback holds a handle, not the raw pointer, so a tween that outlives the explosive
    // does nothing.
    return [self = engine::Handle<CouplingSphere>(sphere), f] {
        if (CouplingSphere* alive = self.get()) f(*alive);
    };
}

}  // namespace

void CouplingSphere::VisitFields(engine::FieldReader& fields) {
    fields("_projectile", _projectile)("_couplingFilling", _couplingFilling)("_collider", _collider)("_curve", _curve)(
        "_couplingEffect", _couplingEffect);
}

void CouplingSphere::ThrowCouplimg(float damage, float radius, float stunDuration, int jumps, engine::Vec3 target) {
    _startPosToJump = transform().position();
    _damage = damage;
    _radius = radius;
    _stunDuration = stunDuration;
    _jumps = jumps;
    // The two scales cancel out for the visual: with a radius of 4 the explosive grows to 4 and
    // the projectile shrinks to 0.25. A radius of 0 takes the fixed 0.25 instead of dividing by
    // zero.
    tween::Scale(transform(), radius, ExplosionSeconds);
    // The flying visual keeps its size inside the scaled explosive.
    if (engine::SceneObject* projectile = _projectile.get())
        tween::Scale(projectile->transform(), radius > 0.f ? 1.f / radius : 0.25f, 0.02f);
    const float distance = engine::Distance(transform().position(), target);
    tween::Tween arc = tween::Jump(transform(), target, distance * 0.5f, 1, distance * 0.125f);
    if (!_curve.empty()) arc.SetEase(_curve);
    arc.OnComplete(IfAlive(this, [](CouplingSphere& sphere) { sphere.CouplingExplode(); }));
}

void CouplingSphere::CouplingExplode() {
    // Switching the collider on counts whoever stands inside as entering.
    SetColliderEnabled(true);
    if (engine::SceneObject* filling = _couplingFilling.get()) filling->SetActive(true);
    _explosionDamage = true;
    ++_explosions;
    // Once the throw's own scaling is over, the explosive already has this size, and the tween
    // serves as the timer that closes the damage window.
    tween::Scale(transform(), _radius, ExplosionSeconds).OnComplete(IfAlive(this, [](CouplingSphere& sphere) {
        sphere._explosionDamage = false;
        if (sphere._jumps <= 0) {
            if (engine::SceneObject* projectile = sphere._projectile.get()) projectile->SetActive(false);
            engine::Destroy(sphere.object(), LingerSeconds);
            return;
        }
        // Lowered before NextJump, which reads it for the hop's length. A throw with 2 jumps
        // explodes, hops 4 units, explodes, hops 2, explodes a third time and is then destroyed.
        --sphere._jumps;
        sphere.NextJump();
    }));
}

void CouplingSphere::NextJump() {
    const engine::Vec3 position = transform().position();
    // Measured from the point of the throw, which hops don't update, so they keep leading away
    // from it. If the two points coincide the direction is zero and the explosive hops in place.
    const engine::Vec3 direction = UnitOrZero(position - _startPosToJump);
    // Off during the hop, so that enemies still inside at the next explosion count as entering
    // again.
    SetColliderEnabled(false);
    const float hop = HopStep * static_cast<float>(_jumps + 1);
    const engine::Vec3 target{position.x + direction.x * hop, HopHeight, position.z + direction.z * hop};
    const float distance = engine::Distance(position, target);
    tween::Tween arc = tween::Jump(transform(), target, distance, 1, distance * 0.25f);
    if (!_curve.empty()) arc.SetEase(_curve);
    arc.OnComplete(IfAlive(this, [](CouplingSphere& sphere) {
        // Hidden here and shown again by CouplingExplode, so each explosion activates it afresh.
        if (engine::SceneObject* filling = sphere._couplingFilling.get()) filling->SetActive(false);
        sphere.CouplingExplode();
    }));
}

void CouplingSphere::SetColliderEnabled(bool enabled) {
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(enabled);
}

void CouplingSphere::OnTriggerEnter(engine::Component& other) {
    if (!_explosionDamage) return;
    const auto* holder = other.object().GetComponent<Enemy::EntityHolder>();
    if (holder == nullptr) return;
    using Ecs::Helper::Extension;
    Extension::AddDamage(holder->EcsEntity, _damage, true);
    // Damage goes to anything with an entity holder, but the pull and stun only to creeps.
    if (!Extension::World().Has<Ecs::Flags::EnemyType::EnemyTypeCreep>(holder->EcsEntity)) return;
    const engine::Vec3 point = transform().position();
    ApplyEffectOn<CouplingEffect>(other, _couplingEffect, *this, [&](CouplingEffect& effect) {
        effect.SetParametres(point, PullStrength, _stunDuration);
    });
}

}  // namespace Skills::Active
