// The base of every hero skill (passive boosts, weapons, areas): its data, its reactive level,
// the hero statistics it reads and the helpers that recompute its values when they change.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "rx/ReactiveProperty.h"

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeType.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillShortInfo.h"

namespace Infrastructure::StaticData {
class SkillData;
class UpgradeTypeComparator;
}  // namespace Infrastructure::StaticData
namespace Infrastructure::Services {
class PlayerStatsService;
}
namespace Infrastructure::Services::Skills {
class SkillHolderService;
}

namespace Skills {

class Skill : public engine::Component {
public:
    using UpgradeType = Infrastructure::StaticData::UpgradeType;

    // Set on the template; the same asset keys the skill in the holder.
    engine::AssetRef<Infrastructure::StaticData::SkillData> SkillData;
    rx::ReactiveProperty<int> Level{1};

    void Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::Services::Skills::SkillHolderService& skillHolderService);

    // Starts the skill's work, once, right after it is created.
    virtual void Activate() = 0;
    // No game rule calls it: a skill ends when its object is destroyed.
    virtual void Deactivate() = 0;
    // Applies a level just gained.
    virtual void InternalUpgrade() = 0;

    // Level + 1 (published at once), then InternalUpgrade.
    void Upgrade();
    // The choice cards' lines for the present level.
    std::vector<Infrastructure::StaticData::SkillShortInfo> GetSkillUpgradeInfo() const;

    void VisitFields(engine::FieldReader& fields) override;

protected:
    Infrastructure::Services::PlayerStatsService& Stats() const;
    Infrastructure::Services::Skills::SkillHolderService& Holder() const;
    const Infrastructure::StaticData::SkillData& Data() const;

    // The values skills compute from the hero and their level:
    // the hero's current `stat` scaled by the level's `modifier` percentage,
    float ScaledByLevel(UpgradeType stat, UpgradeType modifier) const;
    float ScaledByLevel(UpgradeType type) const { return ScaledByLevel(type, type); }
    // and the hero's current whole number plus the level's addition.
    int AddedByLevel(UpgradeType type) const;

    // When to recompute: on the level and the statistics at once and on every change (the level
    // only while the object stays enabled), on the holder's event each time it is raised (the
    // holder raises it right after activating a new skill). All end with the skill.
    void RecomputeOnLevel(std::function<void()> recompute);
    void RecomputeOnSkillUpdate(std::function<void()> recompute);
    void RecomputeOnCurrentFloat(UpgradeType type, std::function<void()> recompute);
    void RecomputeOnUpgradableInt(UpgradeType type, std::function<void()> recompute);

private:
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
    Infrastructure::Services::Skills::SkillHolderService* _skillHolderService = nullptr;
    const Infrastructure::StaticData::UpgradeTypeComparator* _upgradeTypeComparator = nullptr;
};

}  // namespace Skills
