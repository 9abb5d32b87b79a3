// The trophy road's data: the authored rewards in rising order, then the endless coins. Tells the
// road screen which rewards lie around a place on the road, and the skill and buddy offers which
// of their skills the road holds back.
#pragma once

#include <string>
#include <vector>

#include "engine/Fields.h"

#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyEntity.h"
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyInfinityConstructor.h"

namespace Infrastructure::StaticData {

class TrophyConstructor {
public:
    // Past `target` + WindowAhead and before `target` - WindowBehind no reward is listed.
    static constexpr int WindowBehind = 50;
    static constexpr int WindowAhead = 200;

    std::vector<TrophyEntity> TrophyEntities;
    Infrastructure::StaticData::TrophyInfinityConstructor TrophyInfinityConstructor;

    // The rewards strictly inside (target - 50, target + 200), authored ones with their coin
    // tiers, continued with endless coins once the window reaches the end of the authored road.
    std::vector<TrophyEntity> GetEntitiesForPercent(float targetPercent) const;
    // Every reward from `from`'s window up to `to`, each once: the windows laid end to end, so
    // a stretch longer than one window loses none of its rewards.
    std::vector<TrophyEntity> GetEntitiesUpTo(float from, float to) const;
    // The variants of the authored hero rewards at or before `progress`, in list order.
    std::vector<const PlayerVariant*> GetAllPersons(float progress) const;
    // The skill rewards (buddies included) lying beyond `progress`: a skill at exactly the
    // mark is open.
    std::vector<const SkillData*> GetLockedSkills(float progress) const;
    // The buddy offer's teasers: the buddies among them, held back until the progress reached
    // (not the collected one) gets to their marks.
    std::vector<const SkillData*> GetLockedBuddies(float reachedProgress) const;

    void AddNew() { TrophyEntities.emplace_back(); }

    void VisitFields(engine::FieldReader& f);
    // Rewards must rise along the road and name what they give; a gap of a whole window would
    // fill with endless coins before the authored road goes on, so it is refused.
    void OnLoaded();

private:
    int MoneyTierOf(const TrophyEntity& entity) const;

    std::string _file;
};

}  // namespace Infrastructure::StaticData
