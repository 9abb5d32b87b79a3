/*
 * Checks how a skill's values grow with its level, how they are written as upgrade lines, how
 * loading tidies or refuses skill data, and which skill pool applies at a level. The arithmetic
 * tests build skills in code through Step and TwoStepSkill, while Registry supplies a stand-alone
 * list of kinds with their number types. The loading tests write one JSON skill at a time and
 * search its error. The shipped tests then pin values and texts of real skills, which rest on the
 * same arithmetic and number formatting.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillChooseHelper.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillHelper.h"
#include "engine/Engine.h"

namespace {

using namespace Infrastructure::StaticData;
using Infrastructure::AssetData::AssetPath;
using T = UpgradeType;

// Registers the kinds with a number type and a name. Projectile count and penetration are whole
// numbers and the rest are fractional, which decides the list a value belongs in. The names carry
// the enum's number, so a line called "Kind11" can be traced back to its kind.
UpgradeTypeComparator Registry() {
    UpgradeTypeComparator registry;
    for (UpgradeType t : AllUpgradeTypes())
        registry.UpgradeTypes.push_back(
            {t, t == T::ProjectilesCount || t == T::PenetrationPower ? DataType::Int : DataType::Float,
             "Kind" + std::to_string(static_cast<int>(t))});
    return registry;
}

Upgrade Step(std::vector<UpgradeFloatContainer> floats, std::vector<UpgradeIntContainer> ints = {}) {
    Upgrade step;
    // The kinds are collected before the containers are moved away; after the moves both
    // parameters would have nothing dependable to read. Fractional kinds come first in the list,
    // then whole ones.
    for (auto& c : floats) step.UpgradeTypes.push_back(c.UpgradeType);
    for (auto& c : ints) step.UpgradeTypes.push_back(c.UpgradeType);
    step.UpgradeFloatContainers = std::move(floats);
    step.UpgradeIntContainers = std::move(ints);
    return step;
}

// Damage 100 % with steps +10 % and +20 %; projectiles 2 with +1 on the second step.
SkillData TwoStepSkill() {
    SkillData skill;
    skill.SkillName = "Test";
    skill.SetUpgradeTypes({T::AttackStrength, T::ProjectilesCount, T::Speed});
    // Speed has a base but appears in no step, which lets a test show that such a kind stays at
    // its base.
    skill.BaseFloatUpgrades = {{T::AttackStrength, 100.f}, {T::Speed, 50.f}};
    skill.BaseIntUpgrades = {{T::ProjectilesCount, 2}};
    skill.Upgrades = {Step({{T::AttackStrength, 10.f}}), Step({{T::AttackStrength, 20.f}}, {{T::ProjectilesCount, 1}})};
    return skill;
}

// Level 1 is the base, and each later level applies one more step, starting again at the first
// when they run out. From 100 this gives 100 * 1.1 = 110, 110 * 1.2 = 132, 132 * 1.1 = 145.2 and
// 145.2 * 1.2 = 174.24. A delta is the difference from the level before; level 0 counts as 0, so
// the delta at level 1 is the full 100.
TEST(SkillLevelArithmeticTest, FractionalValuesMultiplyTheStepsInTurn) {
    const SkillData skill = TwoStepSkill();
    struct Row {
        int level;
        float modificator;
        float delta;
    };
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::AttackStrength, 0), 0.f);
    for (Row r : {Row{1, 100.f, 100.f}, Row{2, 110.f, 10.f}, Row{3, 132.f, 22.f},
                  Row{4, 145.2f, 13.2f}, Row{5, 174.24f, 29.04f}}) {
        EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::AttackStrength, r.level), r.modificator) << r.level;
        EXPECT_FLOAT_EQ(skill.GetFloatDeltaFor(T::AttackStrength, r.level), r.delta) << r.level;
    }
    // The modifier acts as a percentage of the value passed in: 132 % of 10 is 13.2.
    EXPECT_FLOAT_EQ(skill.GetFloatValue(T::AttackStrength, 3, 10.f), 13.2f);
    // A kind that no step lists keeps its base at every level.
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::Speed, 5), 50.f);
}

// Whole-number steps are added, not multiplied. Level 7 applies six steps, three of which carry
// +1, so the base of 2 becomes 5. Unlike the fractional values, level 0 already gives the base,
// which makes the delta at level 1 zero.
TEST(SkillLevelArithmeticTest, WholeNumbersAddTheStepsAndLevelZeroIsTheBase) {
    const SkillData skill = TwoStepSkill();
    struct Row {
        int level;
        int value;
        int delta;
    };
    for (Row r : {Row{0, 2, 0}, Row{1, 2, 0}, Row{2, 2, 0}, Row{3, 3, 1}, Row{4, 3, 0}, Row{5, 4, 1}, Row{7, 5, 1}}) {
        EXPECT_EQ(skill.GetIntValueForLevel(T::ProjectilesCount, r.level), r.value) << r.level;
        EXPECT_EQ(skill.GetIntDelta(T::ProjectilesCount, r.level), r.delta) << r.level;
    }
    // The skill's whole-number value is added to the one passed in: 10 + 3.
    EXPECT_EQ(skill.GetIntValue(T::ProjectilesCount, 3, 10), 13);
}

TEST(SkillLevelArithmeticTest, AStepWithoutTheKindStillMovesTheCycleOn) {
    SkillData skill;
    skill.SetUpgradeTypes({T::Cooldown, T::SkillRadius});
    skill.BaseFloatUpgrades = {{T::Cooldown, 100.f}, {T::SkillRadius, 100.f}};
    skill.Upgrades = {Step({{T::SkillRadius, 50.f}}), Step({{T::Cooldown, -20.f}})};
    // Level 5 applies steps 0, 1, 0, 1: the cooldown meets step 1 twice, the radius step 0 twice.
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::Cooldown, 2), 100.f);
    // The first step does not mention the cooldown, so it stays at 100 on level 2 and falls to 100
    // * 0.8 = 80 on level 3. At level 5 it has been reduced twice, to 64, while the radius has
    // grown twice, from 100 to 150 to 225.
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::Cooldown, 3), 80.f);
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::Cooldown, 5), 64.f);
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::SkillRadius, 5), 225.f);
}

TEST(SkillLevelArithmeticTest, NoStepsGiveTheBaseUpToLevelOneAndAnErrorBeyond) {
    SkillData skill;
    skill.SkillName = "Stepless";
    skill.SetUpgradeTypes({T::Health, T::ProjectilesCount});
    skill.BaseFloatUpgrades = {{T::Health, 100.f}};
    skill.BaseIntUpgrades = {{T::ProjectilesCount, 1}};
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::Health, 1), 100.f);
    EXPECT_FLOAT_EQ(skill.GetFloatModificator(T::Health, 0), 0.f);
    EXPECT_EQ(skill.GetIntValueForLevel(T::ProjectilesCount, 1), 1);
    // Level 2 is the first that needs a step, and with an empty list there is none to cycle
    // through, so both number types throw.
    EXPECT_THROW(skill.GetFloatModificator(T::Health, 2), std::out_of_range);
    EXPECT_THROW(skill.GetIntValueForLevel(T::ProjectilesCount, 2), std::out_of_range);
    // Asking for the step itself throws already at level 1, where the values can still be read.
    EXPECT_THROW(skill.GetUpgradeFor(1), std::out_of_range);
}

TEST(SkillLevelArithmeticTest, ABaseValueOfAKindTheSkillLacksOrListsTwiceIsAnError) {
    SkillData skill = TwoStepSkill();
    EXPECT_THROW(skill.GetFloatModificator(T::Armor, 1), std::out_of_range);
    // Attack strength does exist in this skill, but among the fractional values; the whole-number
    // lookup does not fall back to that list.
    EXPECT_THROW(skill.GetIntValueForLevel(T::AttackStrength, 1), std::out_of_range);
    // With two entries for one kind neither is preferred: the lookup throws, even at level 1 where
    // no step is applied.
    skill.BaseFloatUpgrades.push_back({T::AttackStrength, 5.f});
    EXPECT_THROW(skill.GetFloatModificator(T::AttackStrength, 1), std::out_of_range);
}

// Two decimals are kept below 1, one from 1 up to 10 and none from 10 on, and trailing zeros are
// dropped, so 0.5 is not written "0.50". Rounding may carry into the next size: 9.96 becomes "10",
// not "10.0". A small negative that rounds to nothing loses its sign, as -0.001 shows.
TEST(SkillHelperTest, FloatsAreWrittenWithTheDecimalsTheirSizeAllows) {
    struct Case {
        float value;
        const char* text;
    };
    for (Case c : {Case{0.5f, "0.5"}, Case{1.24f, "1.2"}, Case{12.6f, "13"}, Case{3.f, "3"}, Case{10.f, "10"},
                   Case{10.04f, "10"}, Case{10.5f, "11"}, Case{9.96f, "10"}, Case{1.f, "1"}, Case{0.999f, "1"}, Case{0.004f, "0"},
                   Case{0.f, "0"}, Case{9.99f, "10"}, Case{123456.7f, "123457"}, Case{-5.f, "-5"},
                   Case{-0.001f, "0"}, Case{0.06f, "0.06"}}) {
        EXPECT_EQ(SkillHelper::ProcessFloatToText(c.value), c.text) << c.value;
    }
}

TEST(SkillHelperTest, HalvesRoundAwayFromZeroOnSevenDigitsAndADotSeparatesDecimals) {
    // printf would give "12", "1.2" and "0.12" here (ties to even on the binary value).
    EXPECT_EQ(SkillHelper::ProcessFloatToText(12.5f), "13");
    EXPECT_EQ(SkillHelper::ProcessFloatToText(1.25f), "1.3");
    EXPECT_EQ(SkillHelper::ProcessFloatToText(0.125f), "0.13");
    EXPECT_EQ(SkillHelper::ProcessFloatToText(2.05f), "2.1");  // 2.0499999 in binary
    // The nearest float lies just under 0.005 and would round down to 0; at seven digits it reads
    // 0.005 again and rounds up.
    EXPECT_EQ(SkillHelper::ProcessFloatToText(0.005f), "0.01");
}

TEST(SkillHelperTest, FloatLinesShowFromTheBaseHeroOrAsPercentages) {
    BasePlayer base;
    base.UpgradeFloatContainers = {{T::AttackStrength, 50.f}};
    SkillData skill;
    skill.SetUpgradeTypes({T::AttackStrength});
    skill.BaseFloatUpgrades = {{T::AttackStrength, 100.f}};
    skill.Upgrades = {Step({{T::AttackStrength, 10.f}})};

    // The level passed is the current one, and the line shows its value and what the next level
    // adds. The hero has 50, so 100 % shows as 50, and the step to 110 % adds 5.
    auto fromBase = SkillHelper::GetFloatShortInfo(skill, T::AttackStrength, 1, "Damage", base);
    ASSERT_TRUE(fromBase);
    EXPECT_EQ(fromBase->Name, "Damage");
    EXPECT_EQ(fromBase->BaseValue, "50");
    EXPECT_EQ(fromBase->AddValue, "+5");

    // The way of showing is set on the base entry, not on the step. The same numbers now appear as
    // percentages, without the hero's 50.
    skill.BaseFloatUpgrades[0].ShowType = ShowType::FromPercent;
    auto percent = SkillHelper::GetFloatShortInfo(skill, T::AttackStrength, 1, "Damage", base);
    ASSERT_TRUE(percent);
    EXPECT_EQ(percent->BaseValue, "100%");
    EXPECT_EQ(percent->AddValue, "+10%");

    skill.Upgrades = {Step({{T::AttackStrength, -10.f}})};
    percent = SkillHelper::GetFloatShortInfo(skill, T::AttackStrength, 1, "Damage", base);
    ASSERT_TRUE(percent);
    EXPECT_EQ(percent->AddValue, "-10%");
}

TEST(SkillHelperTest, LinesForKindsTheNextStepLeavesAloneAreLeftOut) {
    // No base hero is passed to GetSkillUpgradeInfo below, yet its lines show the shipped hero's
    // values, so a runtime has to exist while it is called.
    engine::Runtime runtime;
    const UpgradeTypeComparator registry = Registry();
    SkillData skill;
    skill.SetUpgradeTypes({T::AttackStrength, T::ProjectilesCount});
    skill.BaseFloatUpgrades = {{T::AttackStrength, 100.f}};
    skill.BaseIntUpgrades = {{T::ProjectilesCount, 2}};
    skill.Upgrades = {Step({}, {{T::ProjectilesCount, 1}}), Step({{T::AttackStrength, 20.f}}, {{T::ProjectilesCount, 0}})};
    // The line for level 1 comes from the first step, which touches only the projectiles, so
    // attack strength gets no line.
    auto level1 = SkillHelper::GetSkillUpgradeInfo(skill, 1, registry);
    ASSERT_EQ(level1.size(), 1u);
    EXPECT_EQ(level1[0].Name, "Kind11");
    EXPECT_EQ(level1[0].BaseValue, "2");
    EXPECT_EQ(level1[0].AddValue, "+1");
    // The second step lists the projectiles with +0, and a change of nothing is left out just like
    // an unlisted kind. Attack strength is still at 100 % of 10, and 20 % of that is the +2.
    auto level2 = SkillHelper::GetSkillUpgradeInfo(skill, 2, registry);
    ASSERT_EQ(level2.size(), 1u);
    EXPECT_EQ(level2[0].Name, "Kind0");
    EXPECT_EQ(level2[0].BaseValue, "10");  // the shipped base hero hits for 10
    EXPECT_EQ(level2[0].AddValue, "+2");
}

// Refresh makes the value lists agree with the skill's own kinds and the number type of each in
// the registry. Repeated kinds are kept once, at their first place; values of foreign kinds are
// dropped; values in the wrong list move to the right one; and missing ones are added.
TEST(SkillDataNormalisationTest, BaseListsKeepTheSkillsKindsInTheirListsWithNeutralFill) {
    engine::Runtime runtime;  // the preview reads the base hero
    SkillData skill;
    skill.SetUpgradeTypes({T::Speed, T::ProjectilesCount, T::Armor, T::Speed, T::PenetrationPower});
    // Vampirism is not among the skill's kinds and must go, while the projectile count is a whole
    // number in the fractional list and must move. Armor on the next line makes the opposite move.
    skill.BaseFloatUpgrades = {{T::Speed, 120.f}, {T::Vampirism, 5.f}, {T::ProjectilesCount, 2.9f}};
    skill.BaseIntUpgrades = {{T::Armor, 7}};
    skill.Upgrades = {Step({{T::Speed, 10.f}, {T::Chance, 5.f}, {T::PenetrationPower, 1.7f}}), Step({})};
    // This step names two kinds but holds no values for them, so Refresh has to create both
    // entries.
    skill.Upgrades[1].UpgradeTypes = {T::Armor, T::ProjectilesCount};
    skill.Refresh(Registry());

    EXPECT_EQ(skill.CurrentUpgradeTypes(), (std::vector<UpgradeType>{T::Speed, T::ProjectilesCount, T::Armor, T::PenetrationPower}));
    ASSERT_EQ(skill.BaseFloatUpgrades.size(), 2u);
    EXPECT_EQ(skill.BaseFloatUpgrades[0].UpgradeType, T::Speed);
    EXPECT_EQ(skill.BaseFloatUpgrades[0].Value, 120.f);
    EXPECT_EQ(skill.BaseFloatUpgrades[1].UpgradeType, T::Armor);  // moved, value kept
    EXPECT_EQ(skill.BaseFloatUpgrades[1].Value, 7.f);
    EXPECT_EQ(skill.BaseFloatUpgrades[1].Suffix, "%");
    ASSERT_EQ(skill.BaseIntUpgrades.size(), 2u);
    EXPECT_EQ(skill.BaseIntUpgrades[0].UpgradeType, T::ProjectilesCount);
    EXPECT_EQ(skill.BaseIntUpgrades[0].Value, 2);  // truncated
    EXPECT_EQ(skill.BaseIntUpgrades[1].UpgradeType, T::PenetrationPower);
    // No base was given for penetration. A missing whole-number base is filled with 0, which
    // leaves an added value unchanged.
    EXPECT_EQ(skill.BaseIntUpgrades[1].Value, 0);

    const Upgrade& first = skill.Upgrades[0];
    // Steps are numbered from 1 by their place in the list.
    EXPECT_EQ(first.StepNumber, 1);
    EXPECT_EQ(first.StepName(), "Upgrade Step 1");
    EXPECT_EQ(first.UpgradeTypes, (std::vector<UpgradeType>{T::Speed, T::PenetrationPower}));  // Chance dropped
    ASSERT_EQ(first.UpgradeFloatContainers.size(), 1u);
    ASSERT_EQ(first.UpgradeIntContainers.size(), 1u);
    // The 1.7 given as a fractional value is moved to the whole-number list and cut to 1, not
    // rounded to 2.
    EXPECT_EQ(first.UpgradeIntContainers[0].Value, 1);
    const Upgrade& second = skill.Upgrades[1];
    EXPECT_EQ(second.StepNumber, 2);
    ASSERT_EQ(second.UpgradeFloatContainers.size(), 1u);  // added at 0
    EXPECT_EQ(second.UpgradeFloatContainers[0].Value, 0.f);
    EXPECT_EQ(second.UpgradeFloatContainers[0].Suffix, "%");
    ASSERT_EQ(second.UpgradeIntContainers.size(), 1u);
    EXPECT_EQ(second.UpgradeIntContainers[0].Value, 0);
    ASSERT_TRUE(second.GetAvailableUpgradeTypes);
    // The step offers all four of the skill's distinct kinds, not just the two it uses itself.
    EXPECT_EQ(second.GetAvailableUpgradeTypes->size(), 4u);
}

// Fractional steps multiply, so a base filled with 0 would stay 0 at any level; 100 lets the first
// step of +10 % give 110. Whole-number bases and missing step values are filled with 0 instead.
TEST(SkillDataNormalisationTest, AMissingFractionalBaseStartsAtOneHundredPercent) {
    engine::Runtime runtime;
    SkillData skill;
    skill.SetUpgradeTypes({T::Health});
    skill.Upgrades = {Step({{T::Health, 10.f}})};
    skill.Refresh(Registry());
    ASSERT_EQ(skill.BaseFloatUpgrades.size(), 1u);
    EXPECT_EQ(skill.BaseFloatUpgrades[0].Value, 100.f);
}

// Loads one skill from JSON text with the shipped registry and base hero stats beside it, so an
// error stems from the skill and not from a missing companion asset.
class SkillLoadTest : public ::testing::Test {
protected:
    TestSupport::AssetFixture assets;
    void SetUp() override {
        assets.CopyShipped(AssetPath::UpgradeTypeComparator);
        assets.CopyShipped(AssetPath::BasePlayerStats);
    }
    // Overwrites the same asset on each call and opens a new runtime for it, so a skill loaded
    // from earlier text cannot be returned. Gives "" when the skill loads.
    std::string ErrorOf(const std::string& json) {
        assets.Write("Skill", json);
        engine::Runtime runtime(assets.Options());
        return TestSupport::LoadErrorOf<SkillData>(runtime, "Skill");
    }
};

TEST_F(SkillLoadTest, DataThatWouldFailInPlayIsRejectedNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // In turn: a levelled skill without steps, a kind number that is not known at index 1, a skill
    // type that is not known, and kind 11 given a base in both lists. In the last case the
    // fractional entry belongs in the whole-number list, where the kind already has a value.
    for (Case c : {Case{R"({"SkillType":0,"_upgradeTypes":[0]})", "'Upgrades'"},
                   Case{R"({"SkillType":1,"_upgradeTypes":[0,31],"Upgrades":[{}]})", "'_upgradeTypes[1]'"},
                   Case{R"({"SkillType":7,"Upgrades":[{}]})", "'SkillType'"},
                   Case{R"({"_upgradeTypes":[11],"BaseFloatUpgrades":[{"UpgradeType":11,"Value":2}],
                           "BaseIntUpgrades":[{"UpgradeType":11,"Value":3}],"Upgrades":[{}]})",
                        "'BaseFloatUpgrades'"}}) {
        const std::string error = ErrorOf(c.json);
        EXPECT_NE(error.find("Skill.json"), std::string::npos) << c.json << "\n" << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.json << "\n" << error;
    }
    EXPECT_EQ(ErrorOf(R"({"SkillType":2,"_upgradeTypes":[0]})"), "");  // buddies never level up
}

TEST(ShippedSkillsTest, ShotgunValuesPerLevel) {
    engine::Runtime runtime;
    const auto& gun = runtime.resources().Load<SkillData>("Skills/Active/ShootGun");
    EXPECT_EQ(gun.SkillType, SkillType::Active);
    struct Row {
        int level;
        float damage, cooldown, radius;
        int bullets, penetration;
    };
    for (Row r : {Row{1, 100.f, 120.f, 100.f, 3, 0}, Row{2, 120.f, 120.f, 100.f, 3, 0}, Row{3, 120.f, 114.f, 100.f, 4, 0},
                  Row{4, 138.f, 114.f, 110.f, 4, 0}, Row{5, 138.f, 114.f, 110.f, 5, 1},
                  Row{6, 165.6f, 114.f, 110.f, 5, 1}, Row{7, 165.6f, 108.3f, 110.f, 6, 1}}) {
        EXPECT_FLOAT_EQ(gun.GetFloatModificator(T::AttackStrength, r.level), r.damage) << r.level;
        EXPECT_FLOAT_EQ(gun.GetFloatModificator(T::Cooldown, r.level), r.cooldown) << r.level;
        EXPECT_FLOAT_EQ(gun.GetFloatModificator(T::SkillRadius, r.level), r.radius) << r.level;
        EXPECT_EQ(gun.GetIntValueForLevel(T::ProjectilesCount, r.level), r.bullets) << r.level;
        EXPECT_EQ(gun.GetIntValueForLevel(T::PenetrationPower, r.level), r.penetration) << r.level;
    }
}

TEST(ShippedSkillsTest, ShotgunUpgradeLinesPerLevel) {
    engine::Runtime runtime;
    const auto& registry = runtime.resources().Load<UpgradeTypeComparator>(AssetPath::UpgradeTypeComparator);
    const auto& gun = runtime.resources().Load<SkillData>("Skills/Active/ShootGun");
    // Joins the lines of one level into a single string, so one comparison covers their number,
    // order and wording.
    auto text = [&](int level) {
        std::string all;
        for (auto& line : SkillHelper::GetSkillUpgradeInfo(gun, level, registry))
            all += line.Name + " " + line.BaseValue + " " + line.AddValue + ";";
        return all;
    };
    EXPECT_EQ(text(1), "Damage 10 +2;");
    EXPECT_EQ(text(2), "Projectiles 3 +1;Cooldown 1.2 -0.06;");
    // Damage stands at 120 % of the hero's 10, and the next step lifts it to 138 %, hence 12 and
    // +1.8. The radius goes from 100 % to 110 % of 5.
    EXPECT_EQ(text(3), "Damage 12 +1.8;Radius 5 +0.5;");
    EXPECT_EQ(text(4), "Projectiles 4 +1;Penetration 0 +1;");
    ASSERT_EQ(gun.Predictors().size(), 10u);
    // The predictors count levels from 1, so index 1 holds level 2. It has the same lines as
    // text(2), but with line breaks between them and none at the end.
    EXPECT_EQ(gun.Predictors()[1].TextPreview, "Projectiles 3 +1\nCooldown 1.2 -0.06");
    EXPECT_EQ(gun.Predictors()[1]._currentIndex, 2);
}

TEST(ShippedSkillsTest, StatPassivesAddGrowingPercentages) {
    engine::Runtime runtime;
    const auto& registry = runtime.resources().Load<UpgradeTypeComparator>(AssetPath::UpgradeTypeComparator);
    for (auto [path, kind] : {std::pair{"Skills/Passive/DamageBoost", T::AttackStrength},
                              std::pair{"Skills/Passive/HealthBoost", T::Health}}) {
        const auto& boost = runtime.resources().Load<SkillData>(path);
        EXPECT_EQ(boost.SkillType, SkillType::Passive);
        EXPECT_EQ(boost.CurrentUpgradeTypes(), std::vector<UpgradeType>{kind});
        // The base is 20 and the step of +40 % repeats: 20 * 1.4 = 28, 28 * 1.4 = 39.2, and so on.
        // The gain therefore grows with the level.
        const float expected[] = {20.f, 28.f, 39.2f, 54.88f, 76.832f};
        for (int level = 1; level <= 5; ++level)
            EXPECT_FLOAT_EQ(boost.GetFloatModificator(kind, level), expected[level - 1]) << path << level;
        EXPECT_FLOAT_EQ(boost.GetFloatDeltaFor(kind, 3), 11.2f);
        auto lines = SkillHelper::GetSkillUpgradeInfo(boost, 2, registry);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].BaseValue, "28%");
        // The exact gain is 39.2 - 28 = 11.2, and numbers from 10 up are written without decimals.
        EXPECT_EQ(lines[0].AddValue, "+11%");
    }
}

// The pool with the highest level not above the asked one applies, whatever the order of the list;
// here 10 stands before 5. Of the two pools for level 5 the first listed wins, so "d" is not
// chosen. Below the lowest pool's level there is nothing to return, and the call throws.
TEST(SkillChooseHelperTest, APoolAppliesFromItsLevelUntilTheNextOne) {
    SkillData a, b, c, d;
    SkillChooseHelper helper;
    helper.SkillsForLevels = {{1, {{"a", &a}}}, {10, {{"c", &c}}}, {5, {{"b", &b}}}, {5, {{"d", &d}}}};
    struct Case {
        int level;
        const SkillData* first;
    };
    for (Case k : {Case{1, &a}, Case{4, &a}, Case{5, &b}, Case{7, &b}, Case{10, &c}, Case{99, &c}})
        EXPECT_EQ(helper.GetSkillsForLevel(k.level).front().asset, k.first) << k.level;
    EXPECT_THROW(helper.GetSkillsForLevel(0), std::out_of_range);
    EXPECT_EQ(helper.SkillsForLevels[0].Amount(), 1);
}

TEST(SkillChooseHelperTest, ShippedPoolsApplyFromTheFirstLevelAndAPoolWithoutOneIsRejected) {
    {
        // The inner block ends this runtime on the shipped assets before the one on the fixture is
        // opened.
        engine::Runtime runtime;
        for (const char* path : {AssetPath::TutorialSkills, AssetPath::StandartSkills}) {
            const auto& pools = runtime.resources().Load<SkillChooseHelper>(path);
            EXPECT_GE(pools.GetSkillsForLevel(1).size(), 3u) << path;
        }
    }
    TestSupport::AssetFixture assets;
    // The only pool begins at level 2, which would leave level 1 without skills to choose from, so
    // the list is refused at load.
    assets.Write("Pools", R"({"SkillsForLevels":[{"Level":2,"Skills":[]}]})");
    engine::Runtime runtime(assets.Options());
    EXPECT_NE(TestSupport::LoadErrorOf<SkillChooseHelper>(runtime, "Pools").find("'SkillsForLevels'"), std::string::npos);
}

}  // namespace
