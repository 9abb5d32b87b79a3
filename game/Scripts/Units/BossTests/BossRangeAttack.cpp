/*
 * Answers a damageable body entering the trigger with one lob. LaunchGrenade spawns the decoy
 * above the boss at once and starts BombDropDelay, which later spawns the grenade near the player.
 * The player's transform is reached through BossMovement, and both spawned objects get their
 * lifetime on creation, so nothing here tracks them.
 */
#include "Scripts/Units/BossTests/BossRangeAttack.h"

#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Units/BossTests/BossMovement.h"
#include "physics/Physics.h"

ENGINE_REGISTER_COMPONENT(BossRangeAttack, "BossRangeAttack");

void BossRangeAttack::VisitFields(engine::FieldReader& f) {
  f("_grenadeObj", _grenadeObj)("_fakeObj", _fakeObj)("_attackDelay", _attackDelay)("_shouldStop", _shouldStop);
}

void BossRangeAttack::OnCreate() {
  _enemyAnimations = object().GetComponentInParent<Enemy::EnemyAnimations>();
  _bossMovement = object().GetComponentInParent<BossMovement>();
}

void BossRangeAttack::OnTriggerEnter(engine::Component& other) {
  if (other.object().GetComponent<Interfaces::IDamageable>() == nullptr || _shouldStop) return;
  LaunchGrenade();
}

void BossRangeAttack::OnTriggerExit(engine::Component& other) {
  if (other.object().GetComponent<Interfaces::IDamageable>() != nullptr) _damageable = nullptr;
}

void BossRangeAttack::LaunchGrenade() {
  // Without a decoy template or a movement component only the decoy is skipped; the grenade
  // routine starts regardless.
  if (_fakeObj.value != nullptr && _bossMovement != nullptr) {
    engine::InstantiateArgs args;
    args.position = _bossMovement->transform().position() + engine::kUp * kFakeHeight;
    args.rotation = engine::Identity();
    engine::SceneObject& fake = engine::Resources::Shared().Instantiate(*_fakeObj.value, args);
    auto* body = fake.GetComponent<physics::RigidBody>();
    // The push needs a rigid body, so a decoy template without one gets it here.
    if (body == nullptr) body = &fake.AddComponent<physics::RigidBody>();
    // An acceleration over one step.
    body->AddVelocityChange(transform().up() * kFakePush * engine::Time::FixedDelta());
    engine::Destroy(fake, kFakeLifetime);
  }
  StartRoutine(BombDropDelay(kDropDelay));
}

engine::Routine BossRangeAttack::BombDropDelay(float delay) {
  co_await engine::WaitSeconds(delay);
  // Read after the wait, so the grenade appears by the player's position at that moment, not at
  // launch.
  engine::Transform* player = _bossMovement != nullptr ? _bossMovement->PlayerTransform.get() : nullptr;
  if (_grenadeObj.value != nullptr && player != nullptr) {
    engine::InstantiateArgs args;
    // The offset runs along world z: a player at (4,0,10) gets the grenade at (4,0,12).
    args.position = player->position() + engine::Vec3(0, 0, kGrenadeOffsetZ);
    args.rotation = engine::Identity();
    engine::Destroy(engine::Resources::Shared().Instantiate(*_grenadeObj.value, args), kGrenadeLifetime);
  }
  co_await engine::WaitSeconds(delay);
}
