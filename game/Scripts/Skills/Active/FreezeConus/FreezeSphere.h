// One sphere of a freezing arrow's trail: for its half second it damages every enemy that
// touches it, and stuns and frosts creeps for the stun's time.
#pragma once

#include "engine/Fields.h"

#include "Scripts/Skills/GrowingSphere.h"

namespace Skills::Active {

class FreezeSphere : public GrowingSphere {
public:
    void LaunchSphere(float damage, float stunDuration, float size);

    float damage() const { return _damage; }
    float stunDuration() const { return _stunDuration; }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    void OnContact(engine::Component& other) override;

private:
    engine::TemplateRef _freezeEffect;
    float _sphereTimer = 0.5f;
    float _damage = 0.f;
    float _stunDuration = 0.f;
};

}  // namespace Skills::Active
