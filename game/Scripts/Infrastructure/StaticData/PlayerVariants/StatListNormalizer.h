// Keeps a pair of statistic lists (fractions and whole numbers) to exactly one entry per
// registry kind, each in the list its value kind names, in kind order.
#pragma once

#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeContainers.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"

namespace Infrastructure::StaticData {

// Drops kinds the registry lacks, moves misplaced entries (fraction to whole number truncates
// toward zero), adds missing kinds with 0, keeps the first entry of a kind, sorts by kind.
void NormalizeStatLists(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                        const UpgradeTypeComparator& registry);

}  // namespace Infrastructure::StaticData
