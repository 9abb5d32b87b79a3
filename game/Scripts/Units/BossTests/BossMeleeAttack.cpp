/*
 * Repeats the boss's attack animation from when a damageable body enters the trigger until one
 * leaves. The enter handler starts the Attack routine and keeps its handle, through which the exit
 * handler stops it.
 */
#include "Scripts/Units/BossTests/BossMeleeAttack.h"

#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Units/BossTests/BossMovement.h"

ENGINE_REGISTER_COMPONENT(BossMeleeAttack, "BossMeleeAttack");

void BossMeleeAttack::OnCreate() {
  _enemyAnimations = object().GetComponentInParent<Enemy::EnemyAnimations>();
  _bossMovement = object().GetComponentInParent<BossMovement>();
}

// A second contact starts a second loop; only the newer one can be stopped.
void BossMeleeAttack::OnTriggerEnter(engine::Component& other) {
  auto* damageable = other.object().GetComponent<Interfaces::IDamageable>();
  // _shouldStop only blocks new loops; one already running does not read it.
  if (damageable == nullptr || _shouldStop) return;
  _damageable = damageable;
  _attackRoutine = StartRoutine(Attack());
}

void BossMeleeAttack::OnTriggerExit(engine::Component& other) {
  if (other.object().GetComponent<Interfaces::IDamageable>() == nullptr) return;
  StopRoutine(_attackRoutine);
  _damageable = nullptr;
}

engine::Routine BossMeleeAttack::Attack() {
  while (true) {
    // A stun is looked for only before each blow, so one that begins during the delay holds back
    // the next blow.
    co_await engine::WaitWhile([this] { return _bossMovement != nullptr && _bossMovement->IsStunned(); });
    if (_enemyAnimations != nullptr) _enemyAnimations->AttackAnimation();
    co_await engine::WaitSeconds(_attackDelay);
  }
}
