// The chain lightning: a spark per cooldown while an enemy exists, hits with a splash and a stun
// on creeps, the chain's length, never the same enemy twice in a row, re-targeting when its
// target is gone, an end for sparks that never reach anyone; values per level.
#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Taser/Taser.h"
#include "Scripts/Skills/Active/Taser/TaserSphere.h"
#include "Scripts/Skills/Active/Taser/TaserStrike.h"

namespace SkillTests {
namespace {

using Skills::Active::Taser;
using Skills::Active::TaserSphere;
using Skills::Active::TaserStrike;

constexpr const char* kTaser = "Skills/Active/Taser";

class TaserTest : public ActiveSkillWorld {
protected:
    // Runs until the skill launches its next spark; the spark, or none within `limit` frames.
    TaserStrike* NextStrike(Taser& skill) {
        return UntilNew([&skill] { return skill.strike(); }, 300) >= 0 ? skill.strike() : nullptr;
    }
    // Runs until the spark has used its strikes or ended.
    void UntilEnded(TaserStrike& strike, int limit = 600) {
        for (int frame = 0; frame < limit && !strike.ending(); ++frame) Frame();
        ASSERT_TRUE(strike.ending());
    }
    // A long cooldown, taken before any enemy exists: the first spark goes, with the skill's
    // values, in the first frame with an enemy, and no second one comes during a test.
    Taser& TakeSlow(int levels = 1) {
        stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(10.f);
        Taser& skill = Take<Taser>(kTaser);
        for (int level = 1; level < levels; ++level) LevelUp(kTaser);
        return skill;
    }
    TaserStrike* Launch(Taser& skill) {
        return UntilNew([&skill] { return skill.strike(); }, 1) >= 0 ? skill.strike() : nullptr;
    }
    void ExpectChain(int level, int strikes, float nearLost, float farLost) {
        Taser& skill = TakeSlow(level);
        Body near = Target({0, 0, 1.5f});
        Body far = Target({0, 0, 4.5f});  // out of the other's splash
        TaserStrike* strike = Launch(skill);
        ASSERT_NE(strike, nullptr);
        EXPECT_EQ(strike->strikeNumber(), strikes);
        UntilEnded(*strike);
        Frames(3);
        EXPECT_FLOAT_EQ(near.lost(), nearLost);
        EXPECT_FLOAT_EQ(far.lost(), farLost);
    }
    static constexpr float Hit = 15.f;
    static constexpr float Splash = 7.5f;
};

TEST_F(TaserTest, TheFirstSparkHasNoStrikesThenASingleEnemyIsStruckOnceWithItsSplash) {
    Body only = Target({0, 0, 1.5f});
    Taser& skill = Take<Taser>(kTaser);
    ASSERT_NE(skill.strike(), nullptr);  // launched inside Activate, before any values
    EXPECT_EQ(skill.strike()->strikeNumber(), 0);
    Frames(2);
    EXPECT_TRUE(skill.strike()->ending());
    EXPECT_FLOAT_EQ(only.lost(), 0.f);

    TaserStrike* strike = NextStrike(skill);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->strikeNumber(), 3);
    engine::Handle<TaserStrike> handle(strike);
    UntilEnded(*strike);
    Frames(3);
    EXPECT_FLOAT_EQ(only.lost(), Hit + Splash);  // whatever its strike count
    EXPECT_TRUE(Stunned(only));
    EXPECT_EQ(All<TaserSphere>().size(), 1u);
    Seconds(1.05f);
    EXPECT_EQ(handle.get(), nullptr);  // gone 1 s after its end
    EXPECT_TRUE(All<TaserSphere>().empty());
}

// Three strikes: near, far, near; the next level adds one more: near, far, near, far.
TEST_F(TaserTest, TwoEnemiesAreStruckInTurnUntilTheThreeStrikesAreUsedUp) {
    ExpectChain(1, 3, 2 * (Hit + Splash), Hit + Splash);
}

TEST_F(TaserTest, TwoEnemiesAreStruckInTurnUntilTheFourStrikesOfLevelTwoAreUsedUp) {
    ExpectChain(2, 4, 2 * (Hit + Splash), 2 * (Hit + Splash));
}

TEST_F(TaserTest, AMiniBossOrBossIsStruckButNeverStunned) {
    Taser& skill = TakeSlow();
    Body boss = Target({0, 0, 1.5f}, Enemy::EnemyType::Boss);
    Body miniBoss = Target({0, 0, 4.5f}, Enemy::EnemyType::MiniBoss);
    TaserStrike* strike = Launch(skill);
    ASSERT_NE(strike, nullptr);
    UntilEnded(*strike);
    Frames(3);
    EXPECT_GT(boss.lost(), 0.f);
    EXPECT_GT(miniBoss.lost(), 0.f);
    EXPECT_FALSE(Stunned(boss));
    EXPECT_FALSE(Stunned(miniBoss));
}

TEST_F(TaserTest, ATargetGoneBeforeTheHitMakesTheSparkRetargetAtOnce) {
    Taser& skill = TakeSlow();
    Body first = Target({0, 0, 5.f});
    Body second = Target({6, 0, 0.5f});
    TaserStrike* strike = Launch(skill);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->currentTarget(), first.health);
    Frames(10);
    Remove(first);
    Frame();
    EXPECT_EQ(strike->currentTarget(), second.health);
    UntilEnded(*strike);
    Frames(3);
    EXPECT_FLOAT_EQ(second.lost(), Hit + Splash);
}

TEST_F(TaserTest, ASparkBetweenTwoEnemiesOutOfItsReachEndsAndSparksDoNotPileUp) {
    // Both 9 units away: each is given up for the other, which used to go on for ever.
    Body east = Target({9, 0, 0});
    Body west = Target({-9, 0, 0});
    Taser& skill = Take<Taser>(kTaser);
    TaserStrike* strike = NextStrike(skill);
    ASSERT_NE(strike, nullptr);
    Frames(5);
    EXPECT_TRUE(strike->ending());
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frame();
        ASSERT_LE(All<TaserStrike>().size(), 2u);
    }
    EXPECT_FLOAT_EQ(east.lost() + west.lost(), 0.f);
}

TEST_F(TaserTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, stun;
        int strikes;
        float cooldown;
    };
    // +1 strike; +20 % damage; +20 % stun and -8 % cooldown; +1 strike and +10 % splash.
    const Row rows[] = {{1, 15.f, 1.5f, 0.5f, 3, 2.f},  {2, 15.f, 1.5f, 0.5f, 4, 2.f},  {3, 18.f, 1.5f, 0.5f, 4, 2.f},
                        {4, 18.f, 1.5f, 0.6f, 4, 1.84f}, {5, 18.f, 1.65f, 0.6f, 5, 1.84f}};
    Taser& skill = Take<Taser>(kTaser);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kTaser);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.stunDuration(), row.stun, 1e-4f) << row.level;
        EXPECT_EQ(skill.strikesNumber(), row.strikes) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
}

}  // namespace
}  // namespace SkillTests
