// Every asset that names statistic kinds refuses, at load, a kind the registry does not know,
// naming the asset and the field; normalising later would drop it without a word.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"

namespace Infrastructure::StaticData {

inline void RejectUnknownKind(UpgradeType kind, const UpgradeTypeComparator& registry, const std::string& file,
                              const std::string& field) {
    if (!IsKnown(kind) || registry.Find(kind) == nullptr)
        RejectData(file, field, "unknown statistic kind " + std::to_string(static_cast<int>(kind)));
}

// `list` holds kinds or entries with an UpgradeType; `field` is its name in the asset.
template <class T>
void RejectUnknownKinds(const std::vector<T>& list, const UpgradeTypeComparator& registry, const std::string& file,
                        const std::string& field) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        if constexpr (std::is_same_v<T, UpgradeType>) RejectUnknownKind(list[i], registry, file, at);
        else RejectUnknownKind(list[i].UpgradeType, registry, file, at + ".UpgradeType");
    }
}

}  // namespace Infrastructure::StaticData
