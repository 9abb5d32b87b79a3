// The trophy road past its authored rewards: coins without end, a few rewards a chapter, the
// amount growing with the place on the road.
#pragma once

#include <vector>

#include "engine/Fields.h"

#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyEntity.h"

namespace Infrastructure::StaticData {

class TrophyInfinityConstructor {
public:
    float PercentModificator = 0;  // coins per percent
    int AmountPerLevel = 0;        // money rewards per chapter

    // The money rewards of the three chapters from `start`'s, at or past `start` and not past
    // `targetPercent`, in rising order.
    std::vector<TrophyEntity> Get(int start, float targetPercent) const;

    void VisitFields(engine::FieldReader& f) {
        f("PercentModificator", PercentModificator)("AmountPerLevel", AmountPerLevel);
    }
};

}  // namespace Infrastructure::StaticData
