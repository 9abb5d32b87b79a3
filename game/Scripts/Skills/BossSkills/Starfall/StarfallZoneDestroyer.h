// The mark of one falling star: shown as it is made, it drops the star after its delay.
#pragma once

#include "Scripts/Skills/BossSkills/DropZone.h"
#include "engine/Fields.h"

namespace Skills::BossSkills::Starfall {

class StarfallZoneDestroyer : public DropZone {
public:
    void VisitFields(engine::FieldReader& fields) override;

protected:
    float EmitDelay() const override { return _delayedEmitTime; }
    void Drop(engine::Vec3 at, engine::Transform* parent) override;

private:
    float _delayedEmitTime = 1.f;
    engine::TemplateRef _starfallPrefab;
};

}  // namespace Skills::BossSkills::Starfall
