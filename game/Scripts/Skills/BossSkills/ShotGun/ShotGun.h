// A pellet of the boss's fan: it flies to its point (_speedPerUnit seconds a unit) and goes,
// hurting every body it enters on the way.
#pragma once

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Math.h"

namespace Skills::BossSkills::ShotGun {

class ShotGun : public engine::Component {
public:
    void FlyOnTarget(float damage, engine::Vec3 point);

    void VisitFields(engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    engine::Curve _curve;
    float _speedPerUnit = 3.5f;
    float _damage = 0.f;
};

}  // namespace Skills::BossSkills::ShotGun
