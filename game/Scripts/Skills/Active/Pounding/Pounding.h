// The shock wave skill: on every cooldown a wave around the hero that damages and throws back
// what it meets while it grows.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/BlastSkill.h"

namespace Skills::Active {

class PoundingSphere;

class Pounding : public BlastSkill {
public:
    using InjectBase = BlastSkill;

    // The first wave goes off inside Activate with the template's values: a sphere of size 0.
    bool ActivateSkill() override;

    PoundingSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _poundingPrefab;
    engine::Handle<PoundingSphere> _sphere;
};

}  // namespace Skills::Active
