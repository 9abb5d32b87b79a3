/*
 * Flies one grenade from launch to burst. OnEnable resets the flight state, SetMissileParameters
 * supplies the damage, the aim point and the pool, and OnFrame then climbs, turns once and bursts
 * at low height. The burst widens the trigger for a short time, and Timer closes it through
 * Finish. SetMissileParameters must run after the body is placed, because it records the launch
 * point, and before the first frame, because a grenade without a pool finishes at once.
 */
#include "Scripts/Enemy/Attack/EnemyDroneBullet.h"

#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Collider.h"

#include "Scripts/Interfaces/IDamageable.h"

namespace Enemy::Attack {

ENGINE_REGISTER_COMPONENT(EnemyDroneBullet, "EnemyDroneBullet");

void EnemyDroneBullet::VisitFields(engine::FieldReader& fields) {
    fields("_collider", _collider)("_renderer", _renderer)("_missileExplosion", _missileExplosion)(
        "_maxMissileSpeed", _maxMissileSpeed)("_speedIncreaseDelta", _speedIncreaseDelta)(
        "_horizontalDistance", _horizontalDistance)("_forwardRotationSpeed", _forwardRotationSpeed);
    // Speed starts at 0 and grows only while it is below this limit, so a limit of 0 would leave
    // the grenade hanging in place.
    if (_maxMissileSpeed <= 0) fields.Fail("_maxMissileSpeed", "must be above 0, or the grenade never flies");
}

void EnemyDroneBullet::OnEnable() {
    if (physics::SphereCollider* collider = _collider.get()) {
        // OnTriggerEnter does not ask whether the grenade has burst; this tiny radius is what
        // keeps it from reaching bodies around its path.
        collider->SetRadius(FlightColliderRadius);
        collider->SetEnabled(true);
    }
    if (engine::Renderer* renderer = _renderer.get()) renderer->SetEnabled(true);
    _missileExploded = false;
    _missileTargeted = false;
    _finished = false;
    _flightSeconds = 0;
    _missileSpeed = 0;
    // Straight up.
    transform().SetRotation(engine::LookRotation(engine::kUp, -engine::kForward));
}

void EnemyDroneBullet::SetMissileParameters(float damage, engine::Vec3 target, Pool& pool) {
    _damage = damage;
    _target = target;
    _pool = engine::Handle<Pool>(&pool);
    _startPosition = transform().position();
}

void EnemyDroneBullet::OnFrame() {
    const float dt = engine::Time::Delta();
    _flightSeconds += dt;
    // After the burst Timer ends the grenade, so the time limit counts only before it.
    if (!_missileExploded && (_flightSeconds >= MaxFlightSeconds || !_pool)) {
        Finish();
        return;
    }
    // With the defaults the limit of 1.2 is reached after 0.6 s, and the last step may pass it
    // slightly.
    if (_missileSpeed < _maxMissileSpeed) _missileSpeed += _speedIncreaseDelta * dt;
    const engine::Vec3 position = transform().position();
    // Measured in all three axes; as the flight is straight up until the turn, this is the height
    // climbed.
    if (!_missileTargeted && glm::distance(_startPosition, position) > _horizontalDistance) {
        const engine::Quat look = engine::LookRotation(_target - position);
        transform().SetRotation(engine::RotateTowards(transform().rotation(), look, _forwardRotationSpeed * 50.f));
        _missileTargeted = true;
    }
    if (position.y <= ExplodeHeight) {
        if (!_missileExploded) {
            GranadeExplode();
            _missileExploded = true;
        }
        return;
    }
    transform().SetPosition(position + transform().forward() * (_missileSpeed * dt * 10.f));
}

void EnemyDroneBullet::GranadeExplode() {
    if (engine::Renderer* renderer = _renderer.get()) renderer->SetEnabled(false);
    if (physics::SphereCollider* collider = _collider.get()) {
        collider->SetEnabled(true);
        collider->SetRadius(ColliderRadius);
    }
    if (engine::SceneObject* blast = _missileExplosion.get()) {
        blast->transform().SetLocalScale(engine::Vec3(1.f));
        blast->SetActive(true);
        blast->transform().SetPosition(transform().position());
        blast->transform().SetRotation(engine::LookRotation(engine::kUp, -engine::kForward));
    }
    StartRoutine(Timer());
}

engine::Routine EnemyDroneBullet::Timer() {
    co_await engine::WaitSeconds(BlastSeconds);
    if (physics::SphereCollider* collider = _collider.get()) collider->SetRadius(FlightColliderRadius);
    if (engine::SceneObject* blast = _missileExplosion.get()) blast->SetActive(false);
    Finish();
}

void EnemyDroneBullet::Finish() {
    if (_finished) return;
    _finished = true;
    if (Pool* pool = _pool.get()) {
        pool->Return(*this);
        return;
    }
    engine::Destroy(object());
}

void EnemyDroneBullet::OnTriggerEnter(engine::Component& other) {
    if (_finished) return;
    // The touched collider may sit on a child, so the search climbs to the nearest damageable
    // ancestor and hurts only that one.
    for (engine::Transform* at = &other.transform(); at != nullptr; at = at->parent())
        if (auto* damageable = at->object().GetComponent<Interfaces::IDamageable>()) {
            damageable->TakeDamage(_damage);
            return;
        }
}

}  // namespace Enemy::Attack
