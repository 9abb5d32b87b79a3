/*
 * Reads the boss list and rejects an empty one or an entry without a boss, naming its index.
 */
#include "Scripts/Infrastructure/StaticData/Boss/BossOrder.h"

#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::StaticData {

void BossOrder::VisitFields(engine::FieldReader& f) {
    // Kept because OnLoaded gets no reader, yet its errors must name the asset.
    _file = f.file();
    f("BossLevelModificator", BossLevelModificator)("BossVariants", BossVariants);
}

void BossOrder::OnLoaded() {
    if (BossVariants.empty()) RejectData(_file, "BossVariants", "needs at least one boss");
    for (size_t i = 0; i < BossVariants.size(); ++i)
        if (!BossVariants[i]) RejectData(_file, "BossVariants[" + std::to_string(i) + "]", "names no boss");
}

}  // namespace Infrastructure::StaticData
