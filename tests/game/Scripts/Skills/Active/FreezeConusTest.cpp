// The freezing arrows: the first arrow at the end of the activation frame, the fan's directions
// clockwise from +x and wrapping, a raised radius from the next arrow on, the trail of growing
// spheres, damage from each sphere with stun and frost on creeps only, a frost without a stun
// time that never ends; values per level.
#include <cmath>
#include <set>

#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/FreezeConus/FreezeConus.h"
#include "Scripts/Skills/Active/FreezeConus/FreezeConusArrow.h"
#include "Scripts/Skills/Active/FreezeConus/FreezeConusEffect.h"
#include "Scripts/Skills/Active/FreezeConus/FreezeSphere.h"

namespace SkillTests {
namespace {

using Skills::Active::FreezeConus;
using Skills::Active::FreezeConusArrow;
using Skills::Active::FreezeConusEffect;
using Skills::Active::FreezeSphere;

constexpr const char* kFreeze = "Skills/Active/FreezeConus";

class FreezeConusTest : public ActiveSkillWorld {
protected:
    // The target of the next arrow, which the skill launches within `limit` frames.
    engine::Vec3 NextTarget(FreezeConus& skill) {
        EXPECT_GE(UntilNew([&skill] { return skill.arrow(); }, 120), 0);
        return skill.targetPos();
    }
    static FreezeConusEffect* Frost(const Body& body) { return body.object->GetComponentInChildren<FreezeConusEffect>(); }
    static engine::Vec3 FanPoint(int k, float radius) {
        const float theta = -static_cast<float>(k) * 3.14159265f / 4.f;
        return {radius * std::cos(theta), 0.f, radius * std::sin(theta)};
    }
    static void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, const char* what) {
        EXPECT_LT(engine::Distance(actual, expected), 1e-3f) << what << " at (" << actual.x << ", " << actual.z << ")";
    }
};

TEST_F(FreezeConusTest, TheFirstArrowLeavesAtTheEndOfTheActivationFrameAlongPlusX) {
    FreezeConus& skill = Take<FreezeConus>(kFreeze);
    // Inside the activation the fan was still empty; the update right after it filled it.
    EXPECT_EQ(skill.arrow(), nullptr);
    EXPECT_EQ(skill.directions().size(), 8u);
    Frame();
    ASSERT_NE(skill.arrow(), nullptr);
    ExpectNear(skill.targetPos(), {5, 0, 0}, "first target");
    EXPECT_NEAR(skill.arrow()->transform().position().y, FreezeConus::ArrowHeight, 0.05f);
}

TEST_F(FreezeConusTest, SuccessiveArrowsTurnClockwiseThroughTheFanAndStartAgainAfterTheEighth) {
    FreezeConus& skill = Take<FreezeConus>(kFreeze);
    Frame();
    ExpectNear(skill.targetPos(), FanPoint(0, 5.f), "arrow 1");
    for (int k = 1; k < 8; ++k) ExpectNear(NextTarget(skill), FanPoint(k, 5.f), "next arrow");
    EXPECT_NEAR(NextTarget(skill).z, 0.f, 1e-3f);  // the ninth: +x again
    EXPECT_EQ(skill.directionsCount(), 1);
}

TEST_F(FreezeConusTest, ARaisedRadiusLengthensTheNextArrowAndTheFanGoesOnWhereItWas) {
    FreezeConus& skill = Take<FreezeConus>(kFreeze);
    LevelUp(kFreeze);  // level 2: damage only
    Frame();
    NextTarget(skill);
    NextTarget(skill);  // three arrows out
    LevelUp(kFreeze);  // level 3: +20 % radius
    ExpectNear(NextTarget(skill), FanPoint(3, 6.f), "fourth arrow");
}

TEST_F(FreezeConusTest, AnArrowFliesToItsTargetLeavingSpheresThatGrowBy032AndLastHalfASecond) {
    stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(100.f);  // one arrow only
    FreezeConus& skill = Take<FreezeConus>(kFreeze);
    Frame();
    FreezeConusArrow* arrow = skill.arrow();
    ASSERT_NE(arrow, nullptr);
    const engine::Handle<FreezeConusArrow> handle(arrow);
    Seconds(0.05f);
    EXPECT_TRUE(All<FreezeSphere>().empty());  // the first sphere waits 0.1 s
    std::set<int> sizes;  // in hundredths
    int frames = 0;
    while (handle.get() != nullptr && frames < 120) {
        Frame();
        ++frames;
        for (FreezeSphere* sphere : All<FreezeSphere>()) sizes.insert(static_cast<int>(std::lround(sphere->radius() * 100.f)));
    }
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_NEAR(frames / 60.f, 5.f / 6.f, 0.05f);  // 5 units at 6 per second
    ASSERT_GE(sizes.size(), 4u);
    int expected = 60;  // the template's own size first
    for (int size : sizes) {
        EXPECT_EQ(size, expected);
        expected += 32;
    }
    Seconds(0.5f);
    EXPECT_TRUE(All<FreezeSphere>().empty());
}

TEST_F(FreezeConusTest, ACreepOnTheTrailIsHitByEachSphereStunnedAndFrostedABossAndAMiniBossOnlyHit) {
    stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(100.f);
    Body creep = Target({2.5f, 0, 0});
    Body boss = Target({3.5f, 0, 0.3f}, Enemy::EnemyType::Boss);
    Body miniBoss = Target({1.5f, 0, -0.3f}, Enemy::EnemyType::MiniBoss);
    Body aside = Target({2.5f, 0, 2.5f});
    Take<FreezeConus>(kFreeze);
    Seconds(1.2f);
    const float hit = 12.f;
    EXPECT_GE(creep.lost(), 2 * hit);  // more than one sphere touched it
    EXPECT_FLOAT_EQ(std::fmod(creep.lost(), hit), 0.f);
    EXPECT_GE(boss.lost(), hit);
    EXPECT_GE(miniBoss.lost(), hit);
    EXPECT_FLOAT_EQ(aside.lost(), 0.f);
    EXPECT_TRUE(Stunned(creep));
    EXPECT_FALSE(Stunned(boss));
    EXPECT_FALSE(Stunned(miniBoss));
    FreezeConusEffect* frost = Frost(creep);
    ASSERT_NE(frost, nullptr);  // one at a time: each sphere replaced the last
    EXPECT_FLOAT_EQ(frost->stunDuration(), 1.f);
    EXPECT_EQ(Frost(boss), nullptr);
    EXPECT_EQ(Frost(miniBoss), nullptr);
    Seconds(1.1f);
    EXPECT_EQ(Frost(creep), nullptr);  // ended with its stun
}

TEST_F(FreezeConusTest, WithoutAStunTimeASphereStillHitsAndItsFrostNeverEndsByItself) {
    stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(100.f);
    stats.GetCurrentFloat(UpgradeType::StunDuration).SetValue(0.f);
    Body creep = Target({2.5f, 0, 0});
    Take<FreezeConus>(kFreeze);
    Seconds(1.2f);
    EXPECT_GE(creep.lost(), 12.f);
    ASSERT_NE(Frost(creep), nullptr);
    Seconds(5.f);
    EXPECT_NE(Frost(creep), nullptr);
}

TEST_F(FreezeConusTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, stun, cooldown;
    };
    // +20 % damage; +20 % radius; +25 % stun and -10 % cooldown; +20 % damage and +10 % radius.
    const Row rows[] = {{1, 12.f, 5.f, 1.f, 0.6f},      {2, 14.4f, 5.f, 1.f, 0.6f},      {3, 14.4f, 6.f, 1.f, 0.6f},
                        {4, 14.4f, 6.f, 1.25f, 0.54f}, {5, 17.28f, 6.6f, 1.25f, 0.54f}};
    FreezeConus& skill = Take<FreezeConus>(kFreeze);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kFreeze);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.stunDuration(), row.stun, 1e-4f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
        EXPECT_NEAR(glm::length(skill.directions()[0]), row.radius, 1e-4f) << row.level;
    }
    stats.GetCurrentFloat(UpgradeType::AttackStrength).SetValue(20.f);
    EXPECT_NEAR(skill.damage(), 34.56f, 1e-3f);  // at once, without a level change
}

}  // namespace
}  // namespace SkillTests
