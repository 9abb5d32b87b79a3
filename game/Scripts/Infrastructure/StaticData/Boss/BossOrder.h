// The bosses in the order the game levels meet them (level mod count) and their growth per
// game level.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/Boss/BossVariant.h"
#include "engine/Fields.h"
#include "engine/Resources.h"  // resolves the asset references read in VisitFields

namespace Infrastructure::StaticData {

class BossOrder {
public:
    float BossLevelModificator = 1.2f;
    std::vector<engine::AssetRef<BossVariant>> BossVariants;

    void VisitFields(engine::FieldReader& f);
    // The boss of a level is picked by level mod count, so the list cannot be empty.
    void OnLoaded();

private:
    std::string _file;
};

}  // namespace Infrastructure::StaticData
