// A boss's skill list is checked as its data loads: a skill whose behaviour spreads its marks by
// their count must have at least one, whichever record it reads, and every skill names a template.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"

#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Infrastructure/StaticData/Boss/BossVariant.h"

namespace {

using Infrastructure::StaticData::BossVariant;

struct Case {
    const char* name;
    const char* behaviour;
    int listCount;
    int templateRecordCount;  // < 0: the template has no record of its own
    const char* error;        // "" when it loads
};

class BossSkillRules : public ::testing::TestWithParam<Case> {};

TEST_P(BossSkillRules, TheListIsCheckedAtLoad) {
    const Case& c = GetParam();
    TestSupport::AssetFixture assets;
    const std::string own = c.templateRecordCount < 0 ? "" : R"(, "BossSkill": "Skills/Own")";
    assets.Write("Prefabs/Skill", std::string(R"({"name": "Skill", "components": [{"type": ")") + c.behaviour + "\"" +
                                      own + "}]}");
    assets.Write("Skills/Listed", R"({"SkillPrefab": "Prefabs/Skill", "ProjectileCount": )" +
                                      std::to_string(c.listCount) + "}");
    assets.Write("Skills/Own", R"({"SkillPrefab": "Prefabs/Skill", "ProjectileCount": )" +
                                   std::to_string(c.templateRecordCount) + "}");
    assets.Write("Boss", R"({"BossPrefab": "Body", "Health": 100, "Skills": ["Skills/Listed"]})");
    engine::Runtime runtime(assets.Options());
    const std::string error = TestSupport::LoadErrorOf<BossVariant>(runtime, "Boss");
    if (std::string(c.error).empty()) {
        EXPECT_EQ(error, "");
        return;
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_NE(error.find("'ProjectileCount'"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BossSkillRules,
    ::testing::Values(Case{"StarsWithNone", "StarfallSkill", 0, -1, "Skills/Listed"},
                      Case{"PuddlesWithNone", "Poison", 0, -1, "Skills/Listed"},
                      Case{"OneStar", "StarfallSkill", 1, -1, ""},
                      // The template's own record is the one the behaviour reads.
                      Case{"OwnRecordWithNone", "StarfallSkill", 5, 0, "Skills/Own"},
                      Case{"OwnRecordWithSome", "Poison", 0, 2, ""},
                      // A fan of none fires nothing: allowed.
                      Case{"ChaseWithNone", "ChaseSkill", 0, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BossSkillRulesTemplate, ASkillNamingNoTemplateIsRefused) {
    TestSupport::AssetFixture assets;
    assets.Write("Skills/Listed", R"({"SkillPrefab": "Prefabs/Missing", "ProjectileCount": 3})");
    assets.Write("Boss", R"({"BossPrefab": "Body", "Health": 100, "Skills": ["Skills/Listed"]})");
    engine::Runtime runtime(assets.Options());
    const std::string error = TestSupport::LoadErrorOf<BossVariant>(runtime, "Boss");
    EXPECT_NE(error.find("Skills/Listed"), std::string::npos) << error;
    EXPECT_NE(error.find("'SkillPrefab'"), std::string::npos) << error;
}

}  // namespace
