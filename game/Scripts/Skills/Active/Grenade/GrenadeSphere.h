// A grenade: where it lands it explodes once. A body in the blast while it grows is damaged,
// and a creep is thrown back; the follow-ups of a salvo land around the salvo's first aim.
#pragma once

#include "engine/Fields.h"

#include "Scripts/Skills/ThrownSphere.h"

namespace Skills::Active {

class GrenadeSphere final : public Skills::ThrownSphere {
public:
    static constexpr float ThrowStrength = 60.f;
    // The area stays this long after the salvo's last throw.
    static constexpr float ExtraLifeSeconds = 1.5f;

    void VisitFields(engine::FieldReader& fields) override;

protected:
    engine::Vec3 FollowUpAim(engine::Vec3 hero) const override;
    float LifeAfterLanding() const override {
        return values().throwDelay * static_cast<float>(followUps()) + ExtraLifeSeconds;
    }
    Contacts ContactWindow() const override { return Contacts::WhileGrowing; }
    void OnContact(engine::Component& other) override;

private:
    float _addTargetRadius = 2.f;
};

}  // namespace Skills::Active
