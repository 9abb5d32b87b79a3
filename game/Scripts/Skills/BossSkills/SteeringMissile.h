// A boss's missile: it flies forward ever faster and, while its homing time lasts and it is more
// than 5 units away, keeps turning toward the hero (at once from 10 units, slower closer in). It
// ends when it hits, when no camera sees it any more, or after its longest flight.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}
namespace Enemy {
class EntityHolder;
}

namespace Skills::BossSkills {

class SteeringMissile : public engine::Component {
public:
    static constexpr float SteerBeyond = 5.f;
    static constexpr float TurnWithin = 10.f;
    static constexpr float AimHeight = 1.f;
    // A missile that never passes before the camera would fly on for ever.
    static constexpr float LongestFlightSeconds = 15.f;

    // One steering step at `distance` from the target.
    void FlyOnTarget(float distance);

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Component& other) override;
    void OnBecameInvisible() override;
    void VisitFields(engine::FieldReader& fields) override;

    float speed() const { return _missleSpeed; }

protected:
    // Whether this frame's steering may run (after the frame time has been counted).
    virtual bool MaySteer(float /*dt*/) { return true; }
    virtual void BeforeSteer() {}
    virtual void AfterMove() {}
    virtual bool SurvivesHits() const { return false; }
    virtual bool StraysTooFar(float /*distance*/) const { return false; }

public:
    engine::Handle<engine::Transform> _target;
    float _damage = 0.f;

protected:
    float _missleSpeed = 1.f;
    float _maxMissleSpeed = 2.f;
    float _speedIncreacementDelta = 1.f;
    float _missleHomingTime = 2.f;
    float _distance = 0.f;
    engine::Handle<Enemy::EntityHolder> _damageable;
};

}  // namespace Skills::BossSkills
