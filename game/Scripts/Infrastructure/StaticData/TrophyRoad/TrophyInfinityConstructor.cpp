/*
 * Works the coin rewards out from two numbers on each call, chapter by chapter, and stores
 * nothing.
 */
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyInfinityConstructor.h"

namespace Infrastructure::StaticData {

std::vector<TrophyEntity> TrophyInfinityConstructor::Get(int start, float targetPercent) const {
    std::vector<TrophyEntity> entities;
    const int n = AmountPerLevel;
    if (n <= 0) return entities;
    const int first = start / 100;
    for (int i = first; i <= first + 2; ++i) {
        for (int j = 0; j < n; ++j) {
            // The last reward takes the chapter's end itself, so the rounding of 100 / n leaves no
            // gap: n = 3 gives 33, 66 and 100.
            const int b = 100 * i + (j + 1 == n ? 100 : (100 / n) * (j + 1));
            if (b < start) continue;
            if (static_cast<float>(b) > targetPercent) break;
            TrophyEntity entity;
            entity.TrophyType = TrophyType::Money;
            entity.Percentage = b;
            entity.Amount = static_cast<int>(PercentModificator * static_cast<float>(b));
            // With one reward a chapter, the first is also the last and stays small.
            entity.MoneyTier = j == 0 ? 0 : (j + 1 == n ? 2 : 1);
            entities.push_back(entity);
        }
    }
    return entities;
}

}  // namespace Infrastructure::StaticData
