// Poison drops where the boss marks: a mark on the hero, then one every 0.25 s around it, each
// dropping a puddle that hurts whoever stands in it.
#pragma once

#include "engine/Fields.h"
#include "Scripts/Skills/BossSkills/ScatteredZonesSkill.h"

namespace Skills::BossSkills::PoisonPuddle {

class Poison : public ScatteredZonesSkill {
public:
    static constexpr float GapSeconds = 0.25f;
    static constexpr float Raise = 0.2f;
    Poison() : ScatteredZonesSkill(GapSeconds, Raise) {}
    void VisitFields(engine::FieldReader& fields) override;

protected:
    void PlaceZone(engine::Vec3 point) override;

private:
    engine::TemplateRef _poisonPuddleZone;
    float _radius = 1.f;
};

}  // namespace Skills::BossSkills::PoisonPuddle
