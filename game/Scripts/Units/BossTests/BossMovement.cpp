/*
 * Drives the rigid body toward PlayerTransform on each physics step, or holds it still while a
 * stun is counted. AddStun and RemoveStun raise and lower that count and belong in pairs, as
 * Freeze uses them.
 */
#include "Scripts/Units/BossTests/BossMovement.h"

ENGINE_REGISTER_COMPONENT(BossMovement, "BossMovement");

void BossMovement::VisitFields(engine::FieldReader& f) {
  f("_speed", _speed)("_freezeTime", _freezeTime)("_stunEffect", _stunEffect)("PlayerTransform", PlayerTransform);
}

void BossMovement::OnCreate() { _rigidbody = GetComponent<physics::RigidBody>(); }

void BossMovement::OnPhysicsStep() {
  if (_rigidbody == nullptr) return;
  // Stuns overlap by counting: after two AddStun calls, one RemoveStun leaves 1 and the boss still
  // stands.
  if (_appliedStunEffects > 0) {
    _rigidbody->SetVelocity(engine::Vec3(0));
    _rigidbody->SetAngularVelocity(engine::Vec3(0));
    _rigidbody->SetMass(kStunnedMass);  // never set back, as the template had it
    return;
  }
  engine::Transform* player = PlayerTransform.get();
  if (player == nullptr) return;
  // Turning comes first because the velocity below follows the forward axis.
  transform().LookAt(player->position());
  const float distance = glm::length(player->position() - transform().position());
  // At 5 units away the boss walks; at exactly 2 it already stops.
  if (distance > kStopDistance) {
    _rigidbody->SetVelocity(transform().forward() * _speed);
  } else {
    _rigidbody->SetVelocity(engine::Vec3(0));
    _rigidbody->SetAngularVelocity(engine::Vec3(0));
  }
}

void BossMovement::AddStun() {
  ++_appliedStunEffects;
  if (engine::ParticleSystem* effect = _stunEffect.get()) effect->Play();
}

void BossMovement::RemoveStun() {
  if (engine::ParticleSystem* effect = _stunEffect.get()) effect->Stop();
  --_appliedStunEffects;
}

engine::Routine BossMovement::Freeze() {
  AddStun();
  co_await engine::WaitSeconds(_freezeTime);
  RemoveStun();
}

engine::Routine BossMovement::StopForThrowGrenade(float delay) {
  SetIsStunned(false);
  engine::Log::Info("false");
  co_await engine::WaitSeconds(delay);
  SetIsStunned(false);
  engine::Log::Info("false");
}
