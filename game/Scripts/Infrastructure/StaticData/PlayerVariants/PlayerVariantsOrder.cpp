/*
 * Reads the ordered list of hero variants and refuses it when an entry is empty or no variant is
 * the default.
 */
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"

#include <algorithm>

#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::StaticData {

void PlayerVariantsOrder::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("PlayerVariants", PlayerVariants);
}

void PlayerVariantsOrder::OnLoaded() {
    for (size_t i = 0; i < PlayerVariants.size(); ++i)
        if (!PlayerVariants[i]) RejectData(_file, "PlayerVariants[" + std::to_string(i) + "]", "names no variant");
    // Reads through every reference, so empty ones have to be refused first. An empty list has no
    // default and is refused as well.
    const bool hasDefault = std::any_of(PlayerVariants.begin(), PlayerVariants.end(),
                                        [](const auto& v) { return v->Price.IsDefault; });
    if (!hasDefault) RejectData(_file, "PlayerVariants", "no variant has Price.IsDefault set");
}

}  // namespace Infrastructure::StaticData
