// The mark of one poison puddle: shown as it is made, it drops the puddle a second later.
#pragma once

#include "Scripts/Skills/BossSkills/DropZone.h"
#include "engine/Fields.h"

namespace Skills::BossSkills::PoisonPuddle {

class PoisonPuddleZoneDestroyer : public DropZone {
public:
    static constexpr float DelaySeconds = 1.f;
    void VisitFields(engine::FieldReader& fields) override;

protected:
    float EmitDelay() const override { return DelaySeconds; }
    void Drop(engine::Vec3 at, engine::Transform* parent) override;

private:
    float _duration = 5.f;
    engine::TemplateRef _poisonPuddlePrefab;
};

}  // namespace Skills::BossSkills::PoisonPuddle
