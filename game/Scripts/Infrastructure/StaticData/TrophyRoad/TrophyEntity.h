// One reward on the trophy road and what it gives: a hero variant, a skill (a buddy is a skill
// too), a skill slot (shown only) or coins, at its place on the road (100 percent a chapter).
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Resources.h"  // resolves the asset references read in VisitFields

#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Infrastructure::StaticData {

enum class TrophyType : int { Player = 0, Skill = 1, Slot = 2, Money = 3 };

struct TrophyEntity {
    Infrastructure::StaticData::TrophyType TrophyType = Infrastructure::StaticData::TrophyType::Money;
    engine::AssetRef<Infrastructure::StaticData::PlayerVariant> PlayerVariant;
    engine::AssetRef<Infrastructure::StaticData::SkillData> SkillData;
    Infrastructure::StaticData::SkillType SlotType = Infrastructure::StaticData::SkillType::Active;
    int Amount = 0;
    int Percentage = 0;
    int MoneyTier = 0;  // 0 small, 1 middle, 2 large coin picture

    // Editor helpers.
    std::string GetChapter() const;
    engine::Color GetColor() const;

    bool operator==(const TrophyEntity& other) const;

    void VisitFields(engine::FieldReader& f) {
        f("TrophyType", TrophyType)("PlayerVariant", PlayerVariant)("SkillData", SkillData)("SlotType", SlotType)(
            "Amount", Amount)("Percentage", Percentage)("MoneyTier", MoneyTier);
    }
};

}  // namespace Infrastructure::StaticData
