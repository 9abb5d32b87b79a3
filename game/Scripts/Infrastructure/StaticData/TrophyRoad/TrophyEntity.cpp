/*
 * Derives a reward's chapter label and colour from its place on the road, and compares two rewards
 * field by field.
 */
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyEntity.h"

namespace Infrastructure::StaticData {

// Whole division puts 0 to 99 in chapter 1, so 250 reads "Chapter 3".
std::string TrophyEntity::GetChapter() const { return "Chapter " + std::to_string(Percentage / 100 + 1); }

engine::Color TrophyEntity::GetColor() const {
    return (Percentage / 100) % 2 == 0 ? engine::Color{0.43f, 1.f, 0.44f, 1.f} : engine::Color{0.5f, 0.5f, 0.5f, 1.f};
}

bool TrophyEntity::operator==(const TrophyEntity& other) const {
    return TrophyType == other.TrophyType && PlayerVariant.asset == other.PlayerVariant.asset &&
           SkillData.asset == other.SkillData.asset && SlotType == other.SlotType && Amount == other.Amount &&
           Percentage == other.Percentage && MoneyTier == other.MoneyTier;
}

}  // namespace Infrastructure::StaticData
