// A test boss driven by the physics engine: walks its rigid body toward the hero and can be
// stunned or frozen. No service uses it; it acts when a template carries it.
#pragma once

#include "engine/Engine.h"
#include "physics/Physics.h"

namespace Infrastructure::Factories {
class PlayerFactory;
}

class BossMovement : public engine::Component {
 public:
  float _speed = 0;
  float _freezeTime = 6;
  engine::Handle<engine::ParticleSystem> _stunEffect;
  engine::Handle<engine::Transform> PlayerTransform;

  void Construct(Infrastructure::Factories::PlayerFactory& playerFactory) { _playerFactory = &playerFactory; }
  void VisitFields(engine::FieldReader& f) override;
  void OnCreate() override;
  void OnPhysicsStep() override;

  bool IsStunned() const { return _appliedStunEffects > 0; }
  // Any value written clears every stun.
  void SetIsStunned(bool) { _appliedStunEffects = 0; }
  int appliedStunEffects() const { return _appliedStunEffects; }

  void AddStun();
  void RemoveStun();
  void Clean() { _appliedStunEffects = 0; }
  engine::Routine Freeze();
  engine::Routine StopForThrowGrenade(float delay);

  static constexpr float kStopDistance = 2;
  static constexpr float kStunnedMass = 1000;

 private:
  physics::RigidBody* _rigidbody = nullptr;
  Infrastructure::Factories::PlayerFactory* _playerFactory = nullptr;  // kept, not read
  int _appliedStunEffects = 0;
};
