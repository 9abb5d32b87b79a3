// The life-steal passive: critical hits on enemies heal the hero by a share of their damage;
// the combat world's vampire system chooses the hit and paces the heals.
#pragma once

#include "Scripts/Ecs/Components/Skills/Vampire/VampireComponent.h"
#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::Services::HealText {
class HealTextService;
}

namespace Skills::Passive {

class VampireGlasses final : public Skill, public Ecs::Components::Skills::Vampire::IVampire {
public:
    using InjectBase = Skill;

    // Marks the hero's entity with this skill; the mark stays after the skill is gone (it then
    // reads as no skill) until the hero and its entity are made anew.
    void Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::Services::HealText::HealTextService& healTextService,
                   Infrastructure::Factories::PlayerFactory& playerFactory);

    // Both add to the current life steal, not to its percentage.
    void Activate() override;
    void InternalUpgrade() override;
    void Deactivate() override {}

    // At least 1 hit point, at most the missing ones; nothing while less than 1 is missing.
    void Vampire(float damage) override;

private:
    void AddToVampirism(float amount);

    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
    Infrastructure::Services::HealText::HealTextService* _healTextService = nullptr;
};

}  // namespace Skills::Passive
