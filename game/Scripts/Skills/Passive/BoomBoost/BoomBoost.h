// The blast passive: critical hits on enemies set off a blast at the enemy hit, at most once
// per 0.3 s; the combat world's boom system chooses the hit and paces the blasts.
#pragma once

#include "engine/Fields.h"

#include "Scripts/Ecs/Components/Skills/Boom/BoomSkillComponent.h"
#include "Scripts/Skills/BlastSkill.h"

namespace Infrastructure::Factories {
class PlayerFactory;
}

namespace Skills::Passive {

class BoomBoost final : public BlastSkill, public Ecs::Components::Skills::Boom::IBoom {
public:
    using InjectBase = BlastSkill;

    // How far above the hit enemy's position the blast goes off.
    static constexpr float BlastHeight = 1.f;

    // Marks the hero's entity with this skill; the mark stays after the skill is gone (it then
    // reads as no skill) until the hero and its entity are made anew.
    void Construct(Infrastructure::Factories::PlayerFactory& playerFactory);

    // The cooldown loop only retries: the blasts come from the boom system.
    bool ActivateSkill() override { return false; }

    // A free blast at the point, raised by the blast height; it does not follow the enemy.
    void Boom(engine::Vec3 target) override;

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _BoomPrefab;
    Ecs::Components::Skills::Boom::BoomSkillComponent _skillComponent;
};

}  // namespace Skills::Passive
