// A missile from a boss's rocket socket: it flies straight out of the socket (moving with the
// boss) until it may aim, then leaves for the projectiles parent and homes; it never dips below
// half a unit and always ends on a hit.
#pragma once

#include "Scripts/Skills/BossSkills/SteeringMissile.h"

namespace Skills::BossSkills::DroidMissles {

class DroidMissle : public SteeringMissile {
public:
    static constexpr float LowestHeight = 0.5f;

    void SetMissleParameters(float damage, engine::Handle<engine::Transform> target,
                             engine::Handle<engine::Transform> parent);

    void VisitFields(engine::FieldReader& fields) override;

protected:
    bool MaySteer(float dt) override;
    void BeforeSteer() override;
    void AfterMove() override;

private:
    float _delayBeforeAiming = 0.3f;
    bool _isParented = false;
    engine::Handle<engine::Transform> _parent;
};

}  // namespace Skills::BossSkills::DroidMissles
