// The regeneration passive: while the hero is wounded (and alive) it heals a share of the
// maximal hit points, once per delay of game time.
#pragma once

#include "engine/Fields.h"
#include "engine/Routine.h"

#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Services::HealText {
class HealTextService;
}

namespace Skills::Passive {

class RegenerationBoost final : public Skill {
public:
    using InjectBase = Skill;

    void Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::Services::HealText::HealTextService& healTextService);

    void Activate() override;
    // The next heal reads the new level.
    void InternalUpgrade() override {}
    void Deactivate() override;

    float CurrentHealth() const;
    float MaxHealth() const;
    // The hero's regeneration percentage as a factor (1 for 100 %).
    float CurrentRegen() const;

    bool ShouldUseRegeneration() const;
    // Heals the level's percentage of the maximum, scaled by the hero's regeneration, never past
    // the maximum.
    void Regeneration();

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Regenerate();

    float _regenDelay = 1.f;
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
    Infrastructure::Services::HealText::HealTextService* _healTextService = nullptr;
};

}  // namespace Skills::Passive
