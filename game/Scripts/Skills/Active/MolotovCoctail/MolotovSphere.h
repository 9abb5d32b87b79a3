// A bottle: where it lands it bursts into a burning area. A body that walks in while the area
// still grows takes the impact; every body that walks in burns, for twice the area's duration.
// The follow-ups of a salvo land around the hero.
#pragma once

#include "engine/Fields.h"

#include "Scripts/Skills/ThrownSphere.h"

namespace Skills::Active {

class MolotovSphere final : public Skills::ThrownSphere {
public:
    // The burning on a body lasts this many times the area's duration.
    static constexpr float BurnShare = 2.f;
    // The follow-ups land at least this far from their spread point around the hero.
    static constexpr float FollowUpMinRange = 3.f;

    void VisitFields(engine::FieldReader& fields) override;

protected:
    engine::Vec3 FollowUpAim(engine::Vec3 hero) const override;
    // The first bottle's area also waits for the rest of its salvo.
    float LifeAfterLanding() const override {
        return values().dotDuration + values().throwDelay * static_cast<float>(followUps());
    }
    Contacts ContactWindow() const override { return Contacts::WholeLife; }
    void OnContact(engine::Component& other) override;

private:
    engine::TemplateRef _molotovEffect;
    float _addSpawnRadius = 2.f;
    float _maxTargetRadius = 6.f;
};

}  // namespace Skills::Active
