// Stars fall where the boss marks: a mark on the hero, then one every 0.2 s around it, each
// dropping an exploding star after its delay.
#pragma once

#include "engine/Fields.h"
#include "Scripts/Skills/BossSkills/ScatteredZonesSkill.h"

namespace Skills::BossSkills::Starfall {

class StarfallSkill : public ScatteredZonesSkill {
public:
    static constexpr float GapSeconds = 0.2f;
    StarfallSkill() : ScatteredZonesSkill(GapSeconds, 0.f) {}
    void VisitFields(engine::FieldReader& fields) override;

protected:
    void PlaceZone(engine::Vec3 point) override;

private:
    engine::TemplateRef _starfallZone;
    float _radius = 1.f;
};

}  // namespace Skills::BossSkills::Starfall
