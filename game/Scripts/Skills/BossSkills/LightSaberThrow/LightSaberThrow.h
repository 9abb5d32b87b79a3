// The boss marks a spot just ahead of the hero and throws its saber there; the saber cuts what
// it passes and flies back. While it is out, the boss's turns of this skill pass without a throw.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

class BossSaber;

namespace Skills::BossSkills::LightSaberThrow {

class LightSaberThrow : public BossSkillBehaviour {
public:
    static constexpr float PrepareSeconds = 0.1f;
    static constexpr float MarkSeconds = 1.f;
    static constexpr float MarkHeight = 0.01f;
    static constexpr float ThrowHeight = 0.002f;
    static constexpr float Speed = 1.f;
    static constexpr float Range = 20.f;
    static constexpr int HitCount = 10;

    bool CanThrow = true;

    engine::Routine Activate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _saber;
    engine::TemplateRef _flyingZone;
    float _radius = 1.f;
    engine::Handle<BossSaber> _bossSaber;
};

}  // namespace Skills::BossSkills::LightSaberThrow
