// The sphere buddy: drops a stunning sphere where it flies every few seconds, the first at once.
#pragma once

#include "engine/Fields.h"
#include "engine/Routine.h"

#include "Scripts/Buddies/BuddyCommon.h"

namespace Buddies {

class SphereDroid : public BuddyCommon {
public:
    using InjectBase = BuddyCommon;
    static constexpr float SphereLifetime = 2.f;

    void OnStart() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Spawn();

    float _radius = 3.f;
    float _stunTime = 3.f;
    float _startDelay = 15.f;
    engine::TemplateRef _berserkerSphere;
};

}  // namespace Buddies
