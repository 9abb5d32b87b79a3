/*
 * Gives skills their common ground: a level, checked access to services and data, and helpers that
 * derive values from them. Construct has to run first, as Stats, Holder and GetSkillUpgradeInfo
 * throw std::logic_error without it. Upgrade drives a level change, and the RecomputeOn helpers
 * let a subclass refresh its values when the level, the skill set or a statistic changes, with
 * subscriptions tied to the skill's lifetime.
 */
#include "Scripts/Skills/Skill.h"

#include <stdexcept>
#include <utility>

#include "engine/Resources.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillHelper.h"

namespace Skills {

using Infrastructure::StaticData::SkillShortInfo;

void Skill::Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                      Infrastructure::Services::Skills::SkillHolderService& skillHolderService) {
    _playerStatsService = &playerStatsService;
    _skillHolderService = &skillHolderService;
    // The skill keeps only a pointer to this shared resource. While it is null,
    // GetSkillUpgradeInfo knows that injection has not happened.
    _upgradeTypeComparator = &engine::Resources::Shared().Load<Infrastructure::StaticData::UpgradeTypeComparator>(
        Infrastructure::AssetData::AssetPath::UpgradeTypeComparator);
}

void Skill::Upgrade() {
    // The level goes up before InternalUpgrade, so subclasses work out their change from the new
    // level.
    Level.SetValue(Level.Value() + 1);
    InternalUpgrade();
}

std::vector<SkillShortInfo> Skill::GetSkillUpgradeInfo() const {
    if (_upgradeTypeComparator == nullptr) throw std::logic_error("a skill was used before injection");
    return Infrastructure::StaticData::SkillHelper::GetSkillUpgradeInfo(Data(), Level.Value(),
                                                                        *_upgradeTypeComparator);
}

void Skill::VisitFields(engine::FieldReader& fields) { fields("SkillData", SkillData); }

Infrastructure::Services::PlayerStatsService& Skill::Stats() const {
    if (_playerStatsService == nullptr) throw std::logic_error("a skill was used before injection");
    return *_playerStatsService;
}

Infrastructure::Services::Skills::SkillHolderService& Skill::Holder() const {
    if (_skillHolderService == nullptr) throw std::logic_error("a skill was used before injection");
    return *_skillHolderService;
}

const Infrastructure::StaticData::SkillData& Skill::Data() const {
    // The object's name in the message shows which template lacks its data.
    if (!SkillData) throw std::logic_error("skill on \"" + object().name() + "\" has no SkillData");
    return *SkillData;
}

float Skill::ScaledByLevel(UpgradeType stat, UpgradeType modifier) const {
    // The modifier is a percentage of the statistic: a statistic of 50 with a modifier of 120
    // gives 60.
    return Stats().GetCurrentFloat(stat).Value() * Data().GetFloatModificator(modifier, Level.Value()) / 100.f;
}

int Skill::AddedByLevel(UpgradeType type) const {
    return Data().GetIntValue(type, Level.Value(), Stats().GetCurrentInt(type).Value());
}

void Skill::RecomputeOnLevel(std::function<void()> recompute) {
    // Ends when the skill is disabled, unlike the three helpers below, which last until it is
    // destroyed. The level itself is not passed on, so the callback has to read it from Level.
    Level.Subscribe([recompute = std::move(recompute)](int) { recompute(); })
        .AddTo(*this, engine::Lifetime::UntilDisabled);
}

void Skill::RecomputeOnSkillUpdate(std::function<void()> recompute) {
    // Each call adds a subscription and replaces none, so calling it again on the same skill makes
    // the callback run twice per update.
    Holder().OnSkillUpdate.Subscribe(std::move(recompute)).AddTo(*this, engine::Lifetime::UntilDestroyed);
}

// Follows the current value of a float statistic, whereas the next helper follows the upgradable
// value of a whole-number one; a change to the other kind of value is not what either subscribes
// to.
void Skill::RecomputeOnCurrentFloat(UpgradeType type, std::function<void()> recompute) {
    Stats()
        .GetCurrentFloat(type)
        .Subscribe([recompute = std::move(recompute)](float) { recompute(); })
        .AddTo(*this, engine::Lifetime::UntilDestroyed);
}

void Skill::RecomputeOnUpgradableInt(UpgradeType type, std::function<void()> recompute) {
    Stats()
        .GetUpgradableInt(type)
        .Subscribe([recompute = std::move(recompute)](int) { recompute(); })
        .AddTo(*this, engine::Lifetime::UntilDestroyed);
}

}  // namespace Skills
