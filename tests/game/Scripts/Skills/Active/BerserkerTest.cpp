// The berserker: a timed rise of the hero's attack strength once per cooldown, the cooldown
// counted from the rise's end; a sphere round the hero stunning the creeps inside in its first
// half second (bosses left alone, nobody damaged); values per level.
#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Autobus/Autobus.h"
#include "Scripts/Skills/Active/Berserker/Berserker.h"
#include "Scripts/Skills/Active/Berserker/BerserkerEffect.h"
#include "Scripts/Skills/Active/Berserker/BerserkerSphere.h"

namespace SkillTests {
namespace {

using Skills::Active::Berserker;
using Skills::Active::BerserkerEffect;
using Skills::Active::BerserkerSphere;

constexpr const char* kBerserker = "Skills/Active/Berserker";

class BerserkerTest : public ActiveSkillWorld {
protected:
    float Attack() { return stats.GetCurrentFloat(UpgradeType::AttackStrength).Value(); }
    float Upgradable() { return stats.GetUpgradableFloat(UpgradeType::AttackStrength).Value(); }
    // Frames until the next rise begins; -1 when none within `limit`.
    int UntilRise(Berserker& skill, int limit = 1200) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (skill.buffRunning()) return frame;
        }
        return -1;
    }
    static BerserkerEffect* Stun(const Body& body) { return body.object->GetComponentInChildren<BerserkerEffect>(); }
};

TEST_F(BerserkerTest, TheFirstRiseIsEmptyThenEachRiseLastsItsTimeAndTheCooldownFollowsIt) {
    const float base = Upgradable();
    Berserker& skill = Take<Berserker>(kBerserker);
    // Taking the skill activates it with nothing to give, so the first real rise comes one full
    // cooldown later: 8 s * 60 frames = 480.
    EXPECT_FLOAT_EQ(Upgradable(), base);  // +0 for 0 s
    ASSERT_NEAR(skill.Cooldown, 8.f, 1e-4f);
    ASSERT_NEAR(skill.effectDuration(), 3.f, 1e-4f);

    EXPECT_NEAR(UntilRise(skill), 480, 2);  // one cooldown after the activation
    EXPECT_FLOAT_EQ(Upgradable(), base + 30.f);
    // The rise adds 30 percentage points to the upgradable part, and the current attack follows:
    // 10 * 1.3 = 13.
    EXPECT_NEAR(Attack(), 13.f, 1e-4f);
    ASSERT_NE(skill.sphere(), nullptr);
    // The handle reads null once the sphere is destroyed, where a plain pointer would dangle.
    const engine::Handle<BerserkerSphere> sphere(skill.sphere());
    Seconds(3.05f);
    EXPECT_FALSE(skill.buffRunning());
    EXPECT_FLOAT_EQ(Upgradable(), base);
    EXPECT_EQ(sphere.get(), nullptr);  // it lives as long as the rise
    // The next rise: the rise's 3 s and then the 8 s cooldown.
    EXPECT_NEAR(UntilRise(skill), 480 - 3, 3);
}

TEST_F(BerserkerTest, TheSphereStunsTheCreepsInsideInItsFirstHalfSecondOnlyAndNeverABossOrDamage) {
    // The first three bodies stand 1 unit from the hero, well inside the level 1 radius of 3, so
    // only their kind can decide who is stunned. The fourth waits outside at 20.
    Body inside = Target({1.f, 0.f, 0.f});
    Body boss = Target({0.f, 0.f, 1.f}, Enemy::EnemyType::Boss);
    Body miniBoss = Target({-1.f, 0.f, 0.f}, Enemy::EnemyType::MiniBoss);
    Body late = Target({20.f, 0.f, 0.f});
    // Made before the skill is taken, so that the sphere finds it and can hang under it instead of
    // under the hero.
    engine::Transform& point = RotationFreePoint();
    Berserker& skill = Take<Berserker>(kBerserker);
    ASSERT_GE(UntilRise(skill), 0);
    EXPECT_EQ(skill.sphere()->transform().parent(), &point);
    Frames(3);
    ASSERT_NE(Stun(inside), nullptr);
    EXPECT_FLOAT_EQ(Stun(inside)->stunDuration(), 1.f);
    EXPECT_TRUE(Stunned(inside));
    EXPECT_EQ(Stun(boss), nullptr);
    EXPECT_EQ(Stun(miniBoss), nullptr);
    // With the 3 frames before, about 0.65 s of the rise have passed. The sphere itself lives for
    // 3 s, so the late creep does enter it, at a distance of about 1.4, and still must not be
    // stunned.
    Seconds(0.6f);
    late.rigidbody->MovePosition({1.f, 0.f, 1.f});
    Frames(3);
    EXPECT_EQ(Stun(late), nullptr);
    EXPECT_FALSE(Stunned(late));
    for (const Body* body : {&inside, &boss, &miniBoss, &late}) EXPECT_FLOAT_EQ(body->lost(), 0.f);
    // The stun ends with its time.
    Seconds(0.5f);
    // About 1.2 s have passed since the rise began, more than the 1 s stun.
    EXPECT_EQ(Stun(inside), nullptr);
}

TEST_F(BerserkerTest, ALevelGainedDuringARiseShapesTheNextOneAndTheRunningOneTakesBackWhatItGave) {
    const float base = Upgradable();
    Berserker& skill = Take<Berserker>(kBerserker);
    ASSERT_GE(UntilRise(skill), 0);
    EXPECT_FLOAT_EQ(Upgradable(), base + 30.f);
    LevelUp(kBerserker);
    EXPECT_NEAR(skill.damagePercentage(), 36.f, 1e-4f);
    Seconds(3.05f);
    // The running rise must take back the 30 it gave. Taking back the new 36 would leave the
    // statistic 6 below its base for good.
    EXPECT_FLOAT_EQ(Upgradable(), base);
    ASSERT_GE(UntilRise(skill), 0);
    EXPECT_NEAR(Upgradable(), base + 36.f, 1e-4f);
}

TEST_F(BerserkerTest, ASkillFollowingTheHerosAttackHitsHarderForTheRiseOnly) {
    Berserker& skill = Take<Berserker>(kBerserker);
    // The hero does not hold this skill yet, so this adds it at level 1 instead of raising it.
    LevelUp("Skills/Active/Autobus");
    Skills::Skill* held = nullptr;
    ASSERT_TRUE(holder().Has(&Data("Skills/Active/Autobus"), &held));
    const auto& bus = *dynamic_cast<Skills::Active::Autobus*>(held);
    EXPECT_FLOAT_EQ(bus.damage(), 25.f);
    ASSERT_GE(UntilRise(skill), 0);
    EXPECT_NEAR(bus.damage(), 32.5f, 1e-3f);  // 130 % of the hero's attack
    Seconds(3.05f);
    EXPECT_NEAR(bus.damage(), 25.f, 1e-3f);
}

TEST_F(BerserkerTest, AZeroStunStillMakesTheEffectWhichEndsOnTheNextFrameWithoutAStun) {
    // Set before the skill is taken, so its stun time is already zero when the sphere meets the
    // creep.
    stats.GetCurrentFloat(UpgradeType::StunDuration).SetValue(0.f);
    Body creep = Target({1.f, 0.f, 0.f});
    Berserker& skill = Take<Berserker>(kBerserker);
    ASSERT_EQ(skill.stunDuration(), 0.f);
    bool seen = false;
    // The effect is gone within two frames, so each frame is checked and the loop stops at the
    // first sight of it. The limit of 600 frames leaves room for the 480 of the cooldown.
    for (int frame = 0; frame < 600 && !seen; ++frame) {
        Frame();
        seen = Stun(creep) != nullptr;
    }
    ASSERT_TRUE(seen);
    EXPECT_FALSE(Stunned(creep));
    Frames(2);
    EXPECT_EQ(Stun(creep), nullptr);
}

TEST_F(BerserkerTest, EachLevelTakesItsValuesFromTheSkillData) {
    // Raises build on the value reached so far, not on the first one: the percentage goes 30, 36,
    // then 36 * 1.2 = 43.2, where adding 20 % of 30 twice would give 42. The cooldown goes from 8
    // to 8 * 0.92 = 7.36.
    struct Row {
        int level;
        float percentage, duration, stun, radius, cooldown;
    };
    // +20 % rise; +20 % time; +20 % stun and +10 % radius; -8 % cooldown.
    const Row rows[] = {{1, 30.f, 3.f, 1.f, 3.f, 8.f},   {2, 36.f, 3.f, 1.f, 3.f, 8.f},
                        {3, 36.f, 3.6f, 1.f, 3.f, 8.f},  {4, 36.f, 3.6f, 1.2f, 3.3f, 8.f},
                        {5, 36.f, 3.6f, 1.2f, 3.3f, 7.36f}, {6, 43.2f, 3.6f, 1.2f, 3.3f, 7.36f}};
    Berserker& skill = Take<Berserker>(kBerserker);
    for (const Row& row : rows) {
        // Taking the skill already gives level 1, so the first row needs no raise. The rows must
        // stay in level order, as each one builds on the state left by the row before.
        if (row.level > 1) LevelUp(kBerserker);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damagePercentage(), row.percentage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.effectDuration(), row.duration, 1e-4f) << row.level;
        EXPECT_NEAR(skill.stunDuration(), row.stun, 1e-4f) << row.level;
        EXPECT_NEAR(skill.stunRadius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
}

}  // namespace
}  // namespace SkillTests
