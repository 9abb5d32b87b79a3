// Every hero variant in the order the hero choice shows them; saved progress is reconciled
// against this list.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "engine/Fields.h"
#include "engine/Resources.h"  // resolves the asset references read in VisitFields

namespace Infrastructure::StaticData {

class PlayerVariantsOrder {
public:
    std::vector<engine::AssetRef<PlayerVariant>> PlayerVariants;

    void VisitFields(engine::FieldReader& f);
    // Saved progress falls back to the first variant marked default, so one must exist.
    void OnLoaded();

private:
    std::string _file;
};

}  // namespace Infrastructure::StaticData
