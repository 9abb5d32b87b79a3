// The test boss's blow: the attack animation over and over while a damageable body is in reach.
#pragma once

#include "engine/Engine.h"

namespace Enemy {
class EnemyAnimations;
}
namespace Interfaces {
class IDamageable;
}
class BossMovement;

class BossMeleeAttack : public engine::Component {
 public:
  float _attackDelay = 0;
  bool _shouldStop = false;

  void VisitFields(engine::FieldReader& f) override { f("_attackDelay", _attackDelay)("_shouldStop", _shouldStop); }
  void OnCreate() override;
  void OnTriggerEnter(engine::Component& other) override;
  void OnTriggerExit(engine::Component& other) override;

  bool attacking() const { return _attackRoutine.running(); }

 private:
  engine::Routine Attack();

  Enemy::EnemyAnimations* _enemyAnimations = nullptr;
  BossMovement* _bossMovement = nullptr;
  engine::RoutineHandle _attackRoutine;
  Interfaces::IDamageable* _damageable = nullptr;
};
