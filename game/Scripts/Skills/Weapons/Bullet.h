// The projectile of the hero's guns: flies to a point in a fixed time along an authored ease,
// damages the bodies it passes through, pushes creeps back and pierces a set number of them.
#pragma once

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace Infrastructure::Services {
class ParentService;
}

namespace Skills {

class Bullet : public engine::Component {
public:
    static constexpr float FlightSeconds = 0.6f;

    // Launch, right after the bullet is made. With `penetration` it passes through
    // `penetrationPower` bodies and ends in the next; without, the first body ends it.
    void FlyOnTarget(float damage, engine::Vec3 point, bool penetration, int penetrationPower, bool push,
                     float pushPower, Infrastructure::Services::ParentService& parentService, float radius);

    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

    engine::Vec3 point() const { return _point; }
    engine::Vec3 movingDirection() const { return _movingDirection; }
    float damage() const { return _damage; }
    int countOfPenetrations() const { return _countOfPenetrations; }
    float pushPower() const { return _pushPower; }
    float radius() const { return _radius; }

private:
    engine::Curve _curve;
    float _damage = 0.f;
    bool _penetration = false;
    int _countOfPenetrations = 1;
    int _penetrationCounter = 0;
    bool _pushing = false;
    float _pushPower = 0.f;
    engine::Vec3 _point{0.f};
    engine::Vec3 _movingDirection{0.f};
    // Kept for the weapons; the bullet reads neither.
    float _radius = 0.f;
    Infrastructure::Services::ParentService* _parentService = nullptr;
    // Authored, read by no rule.
    engine::TemplateRef _taserSpherePrefab;
    float _pushingDistance = 0.f;
    // Set once the bullet has ended: later contacts of the same step are ignored.
    bool _spent = false;
};

}  // namespace Skills
