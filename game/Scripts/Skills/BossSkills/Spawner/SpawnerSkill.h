// The boss calls in minions: three marks near the hero, 0.5 s apart, each bringing enemies in
// after its delay.
#pragma once

#include "engine/Fields.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Skills::BossSkills::Spawner {

class SpawnerSkill : public BossSkillBehaviour {
public:
    static constexpr int ZoneCount = 3;
    static constexpr float GapSeconds = 0.5f;
    static constexpr float Spread = 4.f;

    engine::Routine Activate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _spawnerZonePrefab;
};

}  // namespace Skills::BossSkills::Spawner
