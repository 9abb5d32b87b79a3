// The boss releases pairs of bullets around itself at even headings, _delay apart; each pair
// spins while its two bullets slide apart.
#pragma once

#include "engine/Fields.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Skills::BossSkills::SpiralBullets {

class SpiralBullets : public BossSkillBehaviour {
public:
    engine::Routine Activate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    float _delay = 0.2f;
    engine::TemplateRef _spiralBullet;
};

}  // namespace Skills::BossSkills::SpiralBullets
