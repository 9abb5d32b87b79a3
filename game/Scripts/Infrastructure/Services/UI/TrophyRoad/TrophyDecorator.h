// The look of the trophy road's rewards: the plates' pictures, texts and small icons, and what
// the three reward screens show. Data asset "TrophyRoad/TrophyDecorator".
#pragma once

#include <string>
#include <vector>

#include "engine/Fields.h"

#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyEntity.h"

namespace Infrastructure::Services::TrophyRoad {

class TrophyPlate;
class TrophyPersonReward;
class TrophyMoneyReward;
class TrophySkillReward;

struct MiniIconEntity {
    std::string Active;
    std::string Inactive;

    void VisitFields(engine::FieldReader& f) { f("Active", Active)("Inactive", Inactive); }
};

class TrophyDecorator {
public:
    static constexpr int Tiers = 3;

    std::string Crown;                     // on rewards at a whole chapter
    std::vector<std::string> Coins;        // plate pictures by coin tier
    std::vector<std::string> CoinsMiniIcons;
    std::vector<std::string> CoinsRewardIcons;
    engine::Dictionary<StaticData::TrophyType, MiniIconEntity> MiniIcons;

    void DecorateActive(TrophyPlate& plate, const StaticData::TrophyEntity& entity) const;
    void DecorateInactive(TrophyPlate& plate) const;
    void SetTrophyImage(TrophyPlate& plate, const StaticData::TrophyEntity& entity) const;
    void Decorate(TrophyPersonReward& screen, const TrophyPlate& plate) const;
    void Decorate(TrophyMoneyReward& screen, const TrophyPlate& plate) const;
    void Decorate(TrophySkillReward& screen, const TrophyPlate& plate) const;

    void VisitFields(engine::FieldReader& f);
    // Three pictures for every coin tier and both icons for every reward type.
    void OnLoaded();

private:
    const MiniIconEntity& MiniIconsOf(StaticData::TrophyType type) const;
    static const std::string& Tier(const std::vector<std::string>& pictures, int tier);

    std::string _file;
};

}  // namespace Infrastructure::Services::TrophyRoad
