// The shield buddy: sets off the hero's push-back explosion every few seconds, the first at once.
#pragma once

#include "engine/Routine.h"

#include "Scripts/Buddies/BuddyCommon.h"

namespace Buddies {

class ShieldBuddy : public BuddyCommon {
public:
    using InjectBase = BuddyCommon;

    void OnStart() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine SpawnShield();

    float _timer = 10.f;
};

}  // namespace Buddies
