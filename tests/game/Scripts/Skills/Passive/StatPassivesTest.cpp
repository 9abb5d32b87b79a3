// The stat passives, level by level: each boost adds exactly its level's modifier to its
// statistic's upgradable value however it got there, the projectile count adds whole numbers,
// and the clover adds to two current values that a re-derivation drops.
#include <string>

#include "../SkillWorld.h"
#include "Scripts/Skills/Passive/Boosts/StatBoosts.h"

namespace SkillTests {
namespace {

using Infrastructure::StaticData::SkillData;

// Works on the skill fixture's statistics and holder directly. Upgradable values are the
// percentages or additions that boosts write to, and current values are what is derived from them.
class StatPassives : public SkillWorld {
protected:
    // GoogleTest builds a new fixture for each test, so every test body starts with the hero
    // already set up and none of another test's boosts.
    StatPassives() {
        StartAsRanger();
    }
    const SkillData& Passive(const std::string& name) {
        return rt.resources().Load<SkillData>("Skills/Passive/" + name);
    }
    // The pointer starts out null, so null comes back when the holder does not fill it in.
    Skills::Skill* Held(const SkillData& data) {
        Skills::Skill* skill = nullptr;
        holder().Has(&data, &skill);
        return skill;
    }
};

TEST_F(StatPassives, EachBoostHasAddedItsLevelsModifierToItsUpgradableStatistic) {
    struct Case {
        const char* skill;
        UpgradeType kind;
    };
    for (const Case& c : {Case{"DamageBoost", UpgradeType::AttackStrength}, Case{"ArmorBoost", UpgradeType::Armor},
                          Case{"CriticalDamageBoost", UpgradeType::CriticalMultiplier},
                          Case{"HealthBoost", UpgradeType::Health},
                          Case{"LootMagnetBoost", UpgradeType::CollectableRadius},
                          Case{"ReductionBoost", UpgradeType::Cooldown},
                          Case{"SkillsRadiusBoost", UpgradeType::SkillRadius}, Case{"SpeedBoost", UpgradeType::Speed}}) {
        const SkillData& data = Passive(c.skill);
        rx::ReactiveProperty<float>& upgradable = stats.GetUpgradableFloat(c.kind);
        // Taken once per statistic, before the first level, so the checks below compare running
        // totals. It is read anew for each case, as the boosts of earlier cases stay on the same
        // hero.
        const float before = upgradable.Value();
        for (int level = 1; level <= 4; ++level) {
            holder().AddSkill(&data);
            ASSERT_EQ(Held(data)->Level.Value(), level) << c.skill;
            // The modifier for a level is the whole boost at that level, not the step from the one
            // before. If levels 1 and 2 gave 10 and 20, two picks must add 20, not 30.
            EXPECT_NEAR(upgradable.Value() - before, data.GetFloatModificator(c.kind, level), 1e-3f)
                << c.skill << " at level " << level;
        }
        EXPECT_NE(dynamic_cast<Skills::Passive::StatBoost*>(Held(data)), nullptr) << c.skill;
        // Ties the class to its statistic as well: the right sum alone would not show which
        // statistic the held skill reports.
        EXPECT_EQ(dynamic_cast<Skills::Passive::StatBoost*>(Held(data))->upgradeType(), c.kind) << c.skill;
    }
}

TEST_F(StatPassives, TheCurrentValueFollowsAsBaseTimesPercentage) {
    // Read before the pick, while the percentage is still 100, so the current value equals the
    // base. A modifier of 10 would then make it 1.1 times as large.
    const float base = stats.GetCurrentFloat(UpgradeType::AttackStrength).Value();
    const SkillData& data = Passive("DamageBoost");
    holder().AddSkill(&data);
    const float percentage = 100.f + data.GetFloatModificator(UpgradeType::AttackStrength, 1);
    EXPECT_FLOAT_EQ(stats.GetCurrentFloat(UpgradeType::AttackStrength).Value(), base * percentage / 100.f);

    // Shorter cooldowns need negative modifiers.
    const float cooldown = stats.GetCurrentFloat(UpgradeType::Cooldown).Value();
    holder().AddSkill(&Passive("ReductionBoost"));
    EXPECT_LT(stats.GetCurrentFloat(UpgradeType::Cooldown).Value(), cooldown);
}

TEST_F(StatPassives, TheProjectileCountAddsTheBaseNumberThenEachStepsAddition) {
    const SkillData& data = Passive("ProjectilesCountBoost");
    // Both integers are followed because the count is derived by adding, not by a percentage: 2
    // more in the upgradable value must be exactly 2 more in the current one.
    rx::ReactiveProperty<int>& upgradable = stats.GetUpgradableInt(UpgradeType::ProjectilesCount);
    rx::ReactiveProperty<int>& current = stats.GetCurrentInt(UpgradeType::ProjectilesCount);
    const int before = upgradable.Value(), currentBefore = current.Value();
    for (int level = 1; level <= 4; ++level) {
        holder().AddSkill(&data);
        EXPECT_EQ(upgradable.Value() - before, data.GetIntValueForLevel(UpgradeType::ProjectilesCount, level)) << level;
        EXPECT_EQ(current.Value() - currentBefore, upgradable.Value() - before) << "the count is base + addition";
    }
    EXPECT_EQ(data.GetIntValueForLevel(UpgradeType::ProjectilesCount, 1), 1) << "the shipped boost starts at one more";
}

TEST_F(StatPassives, TheCloverAddsToTheCurrentChancesAndARederivationDropsIt) {
    const SkillData& data = Passive("FourLeafClover");
    rx::ReactiveProperty<float>& chance = stats.GetCurrentFloat(UpgradeType::Chance);
    rx::ReactiveProperty<float>& critical = stats.GetCurrentFloat(UpgradeType::CriticalChance);
    stats.GetCurrentFloat(UpgradeType::CriticalChance).SetValue(5.f);  // the fixture switched critical hits off
    // These follow the write of 5 above, so that value belongs to the baseline and is not mistaken
    // for part of the clover's bonus.
    const float chanceBefore = chance.Value(), criticalBefore = critical.Value();
    const float upgradableChance = stats.GetUpgradableFloat(UpgradeType::Chance).Value();
    for (int level = 1; level <= 3; ++level) {
        holder().AddSkill(&data);
        // The baseline stays fixed over the levels, so a level-up has to replace the previous
        // bonus; adding the new one on top would overshoot from level 2 on.
        EXPECT_NEAR(chance.Value() - chanceBefore, data.GetFloatModificator(UpgradeType::Chance, level), 1e-4f);
        EXPECT_NEAR(critical.Value() - criticalBefore, data.GetFloatModificator(UpgradeType::CriticalChance, level), 1e-4f);
    }
    EXPECT_FLOAT_EQ(stats.GetUpgradableFloat(UpgradeType::Chance).Value(), upgradableChance) << "percentages untouched";

    // A change of the percentage re-derives the current value from base x percentage.
    stats.GetUpgradableFloat(UpgradeType::Chance).SetValue(upgradableChance + 1.f);
    // Only "less than" is checked, because the extra percentage point itself moves the derived
    // value a little. Losing the level 3 bonus outweighs that, so the difference falls below the
    // modifier.
    EXPECT_LT(chance.Value() - chanceBefore, data.GetFloatModificator(UpgradeType::Chance, 3));
}

}  // namespace
}  // namespace SkillTests
