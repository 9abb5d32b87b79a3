// A drone missile: it speeds up along its heading, turns toward its ground target once clear
// of the drone and explodes at the ground, damaging every enemy in the blast for a moment.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
namespace physics {
class SphereCollider;
}

namespace Skills::Active {

class DroneBullet : public engine::Component {
public:
    // The collider's radius outside the blast: it still hurts what it touches.
    static constexpr float IdleRadius = 0.0001f;
    static constexpr float ExplodeHeight = 0.3f;
    static constexpr float BlastSeconds = 0.2f;
    // A spent missile goes once its blast has been seen; one that never lands, or whose drone
    // skill is gone before it lands, goes too.
    static constexpr float SpentSeconds = 1.f;
    static constexpr float MaxFlightSeconds = 8.f;

    void SetMissileParameters(float damage, engine::Vec3 target, float explosionRadius, engine::Vec3 startPosition);
    void SetOwner(engine::Component& owner);
    void FlyOnTarget();
    void GranadeExplode();

    engine::Vec3 target() const { return _target; }
    float damage() const { return _damage; }
    float colliderRadius() const { return _colliderRadius; }
    bool missleTargeted() const { return _missleTargeted; }
    bool missleExploded() const { return _missleExploded; }

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine ShrinkLater();

    engine::Handle<physics::SphereCollider> _collider;
    engine::Handle<engine::Renderer> _renderer;
    engine::Handle<engine::SceneObject> _misleExplosion;
    float _maxMissleSpeed = 1.5f;
    float _speedIncreacementDelta = 3.f;
    float _horizontalDistance = 1.5f;
    float _forwardRotationSpeed = 4.7f;
    engine::Vec3 _target{0.f};
    engine::Vec3 _startPosition{0.f};
    float _colliderRadius = 0.f;
    float _missleSpeed = 0.f;
    float _damage = 0.f;
    bool _missleTargeted = false;
    bool _missleExploded = false;
    float _flightSeconds = 0.f;
    engine::Handle<engine::Component> _owner;
    bool _owned = false;
};

}  // namespace Skills::Active
