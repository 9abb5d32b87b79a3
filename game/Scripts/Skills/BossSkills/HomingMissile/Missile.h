// The boss fires homing missiles from where it stands, one every 0.2 s, each facing the hero.
#pragma once

#include "engine/Fields.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Skills::BossSkills::HomingMissile {

class Missile : public BossSkillBehaviour {
public:
    static constexpr float GapSeconds = 0.2f;
    static constexpr float LaunchHeight = 0.6f;

    engine::Routine Activate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _homingMissile;
};

}  // namespace Skills::BossSkills::HomingMissile
