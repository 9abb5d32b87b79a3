// The boss lobs the donut it holds at a spot marked 2.5 units ahead of the hero, where it bursts.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

class BossDonut;

namespace Skills::BossSkills::DonutThrow {

class DonutThrow : public BossSkillBehaviour {
public:
    static constexpr float AimSeconds = 0.25f;
    static constexpr float Ahead = 2.5f;
    static constexpr float MarkHeight = 0.002f;

    engine::Routine Activate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _donutZoneDestroyer;
    float _radius = 1.f;
    engine::Handle<BossDonut> _bossDonut;
};

}  // namespace Skills::BossSkills::DonutThrow
