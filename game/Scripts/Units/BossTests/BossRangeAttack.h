// The test boss's lob: a decoy flies up from the boss and a grenade falls by the hero.
#pragma once

#include "engine/Engine.h"

class BossMovement;
namespace Enemy {
class EnemyAnimations;
}
namespace Interfaces {
class IDamageable;
}

class BossRangeAttack : public engine::Component {
 public:
  engine::TemplateRef _grenadeObj;
  engine::TemplateRef _fakeObj;
  float _attackDelay = 0;  // not read
  bool _shouldStop = false;

  void VisitFields(engine::FieldReader& f) override;
  void OnCreate() override;
  void OnTriggerEnter(engine::Component& other) override;
  void OnTriggerExit(engine::Component& other) override;

  void LaunchGrenade();

  static constexpr float kFakeHeight = 7;
  static constexpr float kFakePush = 1000;
  static constexpr float kFakeLifetime = 2;
  static constexpr float kDropDelay = 1.3f;
  static constexpr float kGrenadeOffsetZ = 2;
  static constexpr float kGrenadeLifetime = 3;

 private:
  engine::Routine BombDropDelay(float delay);

  Enemy::EnemyAnimations* _enemyAnimations = nullptr;
  BossMovement* _bossMovement = nullptr;
  Interfaces::IDamageable* _damageable = nullptr;
};
