// The grenade an enemy lobs on the move: it climbs, turns once toward where the hero stood, falls
// and bursts near the ground, hurting every damageable body inside the burst for a fifth of a second.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include "Scripts/Ecs/Helper/SimplePool.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
namespace physics {
class SphereCollider;
}

namespace Enemy::Attack {

class EnemyDroneBullet : public engine::Component {
public:
    using Pool = Ecs::Helper::SimplePool<EnemyDroneBullet>;

    static constexpr float ColliderRadius = 1.0f;  // the burst
    static constexpr float FlightColliderRadius = 0.0001f;
    static constexpr float ExplodeHeight = 0.3f;
    static constexpr float BlastSeconds = 0.2f;
    // A grenade that never comes down (or whose pool is gone) ends after this much flight.
    static constexpr float MaxFlightSeconds = 8.f;

    void SetMissileParameters(float damage, engine::Vec3 target, Pool& pool);
    void GranadeExplode();
    engine::Routine Timer();

    bool exploded() const { return _missileExploded; }
    bool turned() const { return _missileTargeted; }
    float missileSpeed() const { return _missileSpeed; }

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    // Back to the pool; a grenade whose pool has gone is destroyed.
    void Finish();

    engine::Handle<physics::SphereCollider> _collider;
    engine::Handle<engine::Renderer> _renderer;
    engine::Handle<engine::SceneObject> _missileExplosion;
    float _maxMissileSpeed = 1.2f;
    float _speedIncreaseDelta = 2.f;
    float _horizontalDistance = 3.f;
    float _forwardRotationSpeed = 4.f;

    engine::Vec3 _target{0};
    engine::Vec3 _startPosition{0};
    float _missileSpeed = 0;
    float _damage = 0;
    float _flightSeconds = 0;
    bool _missileExploded = false;
    bool _missileTargeted = false;
    bool _finished = false;
    engine::Handle<Pool> _pool;
};

}  // namespace Enemy::Attack
