// The shock wave: a wave around the hero on its cooldown that damages and throws back what it
// meets while it grows (bosses too), once; it follows the hero and goes; values per level.
#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Pounding/Pounding.h"
#include "Scripts/Skills/Active/Pounding/PoundingSphere.h"

namespace SkillTests {
namespace {

using Skills::Active::Pounding;
using Skills::Active::PoundingSphere;

constexpr const char* kPounding = "Skills/Active/Pounding";

class PoundingTest : public ActiveSkillWorld {
protected:
    // Frames until a new wave goes off; -1 when none within `limit`.
    int UntilNextWave(Pounding& skill) {
        return UntilNew([&skill] { return skill.sphere(); });
    }
};

TEST_F(PoundingTest, AWaveHitsEveryBodyItMeetsWhileGrowingOnceBossesIncluded) {
    Body creep = Target({2, 0, 0});
    Body boss = Target({0, 0, -2}, Enemy::EnemyType::Boss);
    Pounding& skill = Take<Pounding>(kPounding);
    ASSERT_NE(skill.sphere(), nullptr);  // the first wave, with the template's zero values
    EXPECT_FLOAT_EQ(skill.sphere()->radius(), 0.f);
    Frames(10);
    EXPECT_FLOAT_EQ(creep.lost(), 0.f);

    EXPECT_NEAR(UntilNextWave(skill), 140, 2);  // 250 % of the hero's 1 s cooldown, 10 frames already gone
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(creep.lost(), 8.f);
    EXPECT_FLOAT_EQ(boss.lost(), 8.f);
    EXPECT_GT(creep.rigidbody->velocity().x, 0.f);  // away from the hero
    EXPECT_LT(boss.rigidbody->velocity().z, 0.f);

    // After the growth nothing new is touched, and nothing twice.
    Body late = Target({1.5f, 0, 1.f});
    Seconds(1.f);
    EXPECT_FLOAT_EQ(late.lost(), 0.f);
    EXPECT_FLOAT_EQ(boss.lost(), 8.f);
}

TEST_F(PoundingTest, TheWaveFollowsTheHeroAndGoesAfterItsLife) {
    engine::Transform& point = RotationFreePoint();
    Pounding& skill = Take<Pounding>(kPounding);
    ASSERT_GE(UntilNextWave(skill), 0);
    PoundingSphere* sphere = skill.sphere();
    EXPECT_EQ(sphere->transform().parent(), &point);
    hero.transform().SetPosition({3, 0, 4});
    EXPECT_FLOAT_EQ(sphere->transform().position().x, 3.f);
    EXPECT_FLOAT_EQ(sphere->transform().position().z, 4.f);
    Seconds(0.2f);
    EXPECT_NEAR(sphere->transform().localScale().x, skill.radius(), 1e-4f);

    // Each wave goes 1.5 s after it went off, before the next: never two at once.
    engine::Handle<PoundingSphere> first(sphere);
    Seconds(1.35f);
    EXPECT_EQ(first.get(), nullptr);
    for (int i = 0; i < 600; ++i) {
        Frame();
        ASSERT_LE(All<PoundingSphere>().size(), 1u);
    }
}

TEST_F(PoundingTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, power, cooldown;
    };
    // +20 % damage; +10 % radius; -8 % cooldown; +15 % damage and +10 % push.
    const Row rows[] = {{1, 8.f, 3.f, 4.f, 2.5f},    {2, 9.6f, 3.f, 4.f, 2.5f},   {3, 9.6f, 3.3f, 4.f, 2.5f},
                        {4, 9.6f, 3.3f, 4.f, 2.3f},  {5, 11.04f, 3.3f, 4.4f, 2.3f}, {6, 13.248f, 3.3f, 4.4f, 2.3f}};
    Pounding& skill = Take<Pounding>(kPounding);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kPounding);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.poundPower(), row.power, 1e-4f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
    // The values follow the hero only at a skill change.
    stats.GetCurrentFloat(UpgradeType::AttackStrength).SetValue(20.f);
    EXPECT_NEAR(skill.damage(), 13.248f, 1e-3f);
    LevelUp(kPounding);
    EXPECT_NEAR(skill.damage(), 26.496f, 1e-3f);
}

}  // namespace
}  // namespace SkillTests
