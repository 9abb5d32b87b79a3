// The boss fires a fan of pellets toward the hero: 0 to 60° to the right, the rest to the left.
#pragma once

#include "engine/Fields.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Skills::BossSkills::ShotGun {

class ShotGunSkill : public BossSkillBehaviour {
public:
    static constexpr float AimSeconds = 0.5f;

    engine::Routine Activate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _shotGunZone;
};

}  // namespace Skills::BossSkills::ShotGun
