// The boss sends single projectiles out around itself, turning 20° between shots.
#pragma once

#include "engine/Fields.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Skills::BossSkills::Chase {

class ChaseSkill : public BossSkillBehaviour {
public:
    static constexpr float WaitSeconds = 0.5f;

    engine::Routine Activate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _chaseZone;
};

}  // namespace Skills::BossSkills::Chase
