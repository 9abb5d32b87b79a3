// Keeps a pair of statistic lists (fractions and whole numbers) to exactly one entry per
// registry kind, each in the list its value kind names, in kind order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeContainers.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"

namespace Infrastructure::StaticData {

// Drops kinds the registry lacks, moves misplaced entries (fraction to whole number truncates
// toward zero), adds missing kinds with 0, keeps the first entry of a kind, sorts by kind.
void NormalizeStatLists(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                        const UpgradeTypeComparator& registry);

// The steps the normalisations share. Fraction entries made here carry `floatSuffix`.

// Moves the entries that sit in the wrong list for their kind to the end of the other list:
// a fraction becomes a whole number toward zero, a whole number a fraction of the same value.
void MoveToOwnList(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                   const std::function<DataType(UpgradeType)>& dataTypeOf, const std::string& floatSuffix);
// Adds an entry of the kind, valued `newFloat` or 0, to the list `dataType` names when it has none.
void AddIfMissing(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                  UpgradeType kind, DataType dataType, float newFloat, const std::string& floatSuffix);
// Orders both lists by kind; entries of one kind keep their order.
void SortByKind(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints);

}  // namespace Infrastructure::StaticData
