/*
 * Flies a missile and turns its collider into the blast. SetMissileParameters has to come before
 * the first frame, because OnFrame measures the way flown from the start position given there.
 * OnFrame then speeds the missile up, turns it once toward the target and sets off GranadeExplode
 * when it is low enough. Damage comes solely from OnTriggerEnter, so the blast works by widening
 * the collider for a moment.
 */
#include "Scripts/Skills/Active/Drone/DroneBullet.h"

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(DroneBullet, "DroneBullet");

void DroneBullet::VisitFields(engine::FieldReader& fields) {
    fields("_collider", _collider)("_renderer", _renderer)("_misleExplosion", _misleExplosion)(
        "_maxMissleSpeed", _maxMissleSpeed)("_speedIncreacementDelta", _speedIncreacementDelta)(
        "_horizontalDistance", _horizontalDistance)("_forwardRotationSpeed", _forwardRotationSpeed);
}

void DroneBullet::OnCreate() {
    if (physics::SphereCollider* collider = _collider.get()) {
        collider->SetRadius(IdleRadius);
        collider->SetEnabled(true);
    }
}

void DroneBullet::SetMissileParameters(float damage, engine::Vec3 target, float explosionRadius,
                                       engine::Vec3 startPosition) {
    _damage = damage;
    _target = target;
    _colliderRadius = explosionRadius;
    _startPosition = startPosition;
}

// The flag tells a missile whose owner is gone from one that never had an owner; the empty handle
// alone looks the same in both cases.
void DroneBullet::SetOwner(engine::Component& owner) {
    _owner = engine::Handle<engine::Component>(&owner);
    _owned = true;
}

void DroneBullet::OnFrame() {
    const float dt = engine::Time::Delta();
    _flightSeconds += dt;
    // Holds only before the explosion, so losing the owner does not cut a running blast short;
    // from then on the delayed Destroy ends the missile.
    if (!_missleExploded && (_flightSeconds > MaxFlightSeconds || (_owned && !_owner))) {
        engine::Destroy(object());
        return;
    }
    // At the defaults the speed climbs by 3 a second and tops out near 1.5 after half a second;
    // the last step may pass the limit slightly. The factor 10 below makes that about 15 units a
    // second.
    if (_missleSpeed < _maxMissleSpeed) _missleSpeed += _speedIncreacementDelta * dt;
    if (!_missleTargeted && engine::Distance(_startPosition, transform().position()) > _horizontalDistance) {
        FlyOnTarget();
        _missleTargeted = true;
    }
    // The height is tested before the move, so the last step may end below ExplodeHeight; the next
    // frame explodes the missile right there and it moves no more.
    if (transform().position().y > ExplodeHeight) {
        transform().SetPosition(transform().position() + transform().forward() * dt * 10.f * _missleSpeed);
    } else if (!_missleExploded) {
        GranadeExplode();
        _missleExploded = true;
    }
}

// A larger _forwardRotationSpeed gives the tween a smaller number: 5 - 4.7 = 0.3 at the default.
void DroneBullet::FlyOnTarget() { tween::LookAt(transform(), _target, 5.f - _forwardRotationSpeed); }

void DroneBullet::GranadeExplode() {
    if (engine::Renderer* renderer = _renderer.get()) renderer->SetEnabled(false);
    if (physics::SphereCollider* collider = _collider.get()) {
        collider->SetEnabled(true);
        collider->SetRadius(_colliderRadius);
    }
    if (engine::SceneObject* explosion = _misleExplosion.get()) {
        explosion->transform().SetLocalScale(engine::Vec3(_colliderRadius));
        explosion->SetActive(true);
        explosion->transform().SetPositionAndRotation(transform().position(), engine::LookRotation(engine::kUp, engine::kForward));
    }
    // The collider shrinks after 0.2 seconds and the object goes after 1, so the explosion stays
    // visible once it has stopped reaching enemies.
    StartRoutine(ShrinkLater());
    engine::Destroy(object(), SpentSeconds);
}

engine::Routine DroneBullet::ShrinkLater() {
    co_await engine::WaitSeconds(BlastSeconds);
    if (physics::SphereCollider* collider = _collider.get()) collider->SetRadius(IdleRadius);
}

void DroneBullet::OnTriggerEnter(engine::Component& other) {
    if (const auto* holder = other.object().GetComponent<Enemy::EntityHolder>())
        Ecs::Helper::Extension::AddDamage(holder->EcsEntity, _damage, true);
}

}  // namespace Skills::Active
