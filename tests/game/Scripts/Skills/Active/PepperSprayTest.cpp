// The pepper cloud: it stays where it was sprayed, peppers every enemy entering it for its whole
// life (twice the cloud's duration, creeps also stunned, bosses only poisoned), a new entry
// restarts the pepper, and the cloud goes; values per level.
#include <cmath>

#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/PepperSpray/PepperEffect.h"
#include "Scripts/Skills/Active/PepperSpray/PepperSphere.h"
#include "Scripts/Skills/Active/PepperSpray/PepperSpray.h"

namespace SkillTests {
namespace {

using Skills::Active::PepperEffect;
using Skills::Active::PepperSphere;
using Skills::Active::PepperSpray;

constexpr const char* kPepper = "Skills/Active/PepperSpray";

class PepperSprayTest : public ActiveSkillWorld {
protected:
    PepperSpray& TakeAndSpray() {
        PepperSpray& skill = Take<PepperSpray>(kPepper);
        EXPECT_GE(UntilNew([&skill] { return skill.sphere(); }), 0);
        return skill;
    }
    static PepperEffect* Pepper(const Body& body) { return body.object->GetComponentInChildren<PepperEffect>(); }
};

TEST_F(PepperSprayTest, ACloudStaysWhereItWasSprayedAndGoesAfterItsDurationAndAHalfSecond) {
    PepperSpray& skill = TakeAndSpray();
    EXPECT_NEAR(skill.Cooldown, 3.f, 1e-4f);
    PepperSphere* cloud = skill.sphere();
    engine::Handle<PepperSphere> handle(cloud);
    hero.transform().SetPosition({5, 0, 5});
    Seconds(0.6f);
    EXPECT_EQ(cloud->transform().position(), engine::Vec3(0.f));
    EXPECT_NEAR(cloud->transform().localScale().x, skill.radius(), 1e-4f);
    EXPECT_FLOAT_EQ(cloud->duration(), 3.f);
    Seconds(3.8f);
    EXPECT_NE(handle.get(), nullptr);
    Seconds(0.2f);  // 3 s + 1.5 s
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(PepperSprayTest, ALateCreepIsPepperedForTwiceTheDurationAndStunnedABossOnlyPoisoned) {
    PepperSpray& skill = TakeAndSpray();
    hero.transform().SetPosition({50, 0, 50});  // later clouds far away
    Seconds(2.f);  // long after the growth
    Body creep = Target({1, 0, 0});
    Body boss = Target({0, 0, 1}, Enemy::EnemyType::Boss);
    Frames(2);
    PepperEffect* onCreep = Pepper(creep);
    PepperEffect* onBoss = Pepper(boss);
    ASSERT_NE(onCreep, nullptr);
    ASSERT_NE(onBoss, nullptr);
    EXPECT_FLOAT_EQ(onCreep->duration(), 6.f);
    EXPECT_FLOAT_EQ(onCreep->damage(), skill.dotDamage());
    EXPECT_FLOAT_EQ(onCreep->cooldown(), 0.5f);
    EXPECT_FLOAT_EQ(onCreep->stunDuration(), 0.5f);
    EXPECT_FLOAT_EQ(onBoss->stunDuration(), 0.f);
    EXPECT_TRUE(Stunned(creep));
    EXPECT_FALSE(Stunned(boss));

    Seconds(2.f);
    EXPECT_GT(boss.lost(), 0.f);  // whole ticks
    EXPECT_FLOAT_EQ(std::fmod(boss.lost(), skill.dotDamage()), 0.f);

    // The pepper outlives the cloud and ends by itself.
    Remove(creep);
    Seconds(4.2f);
    EXPECT_EQ(Pepper(boss), nullptr);
    EXPECT_EQ(boss.health->EffectsHolder.get()->EffectCount(), 0u);
}

TEST_F(PepperSprayTest, EnteringAgainRestartsThePepper) {
    TakeAndSpray();
    hero.transform().SetPosition({50, 0, 50});
    Body creep = Target({20, 0, 0});
    Frames(2);
    EXPECT_EQ(Pepper(creep), nullptr);
    creep.rigidbody->MovePosition({1, 0, 0});
    Frames(3);
    engine::Handle<PepperEffect> first(Pepper(creep));
    ASSERT_NE(first.get(), nullptr);
    creep.rigidbody->MovePosition({20, 0, 0});
    Frames(3);
    creep.rigidbody->MovePosition({1, 0, 0});
    Frames(3);
    EXPECT_EQ(first.get(), nullptr);  // stopped and replaced
    ASSERT_NE(Pepper(creep), nullptr);
    EXPECT_EQ(creep.health->EffectsHolder.get()->EffectCount(), 1u);
}

TEST_F(PepperSprayTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, duration, tick, stun, cooldown;
    };
    // +25 % damage; +10 % radius and +15 % duration; -10 % tick and +20 % stun; +20 % damage and -8 % cooldown.
    const Row rows[] = {{1, 4.f, 2.5f, 3.f, 0.5f, 0.5f, 3.f},     {2, 5.f, 2.5f, 3.f, 0.5f, 0.5f, 3.f},
                        {3, 5.f, 2.75f, 3.45f, 0.5f, 0.5f, 3.f},  {4, 5.f, 2.75f, 3.45f, 0.45f, 0.6f, 3.f},
                        {5, 6.f, 2.75f, 3.45f, 0.45f, 0.6f, 2.76f}};
    PepperSpray& skill = Take<PepperSpray>(kPepper);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kPepper);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.dotDamage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.dotDuration(), row.duration, 1e-4f) << row.level;
        EXPECT_NEAR(skill.dotCooldown(), row.tick, 1e-4f) << row.level;
        EXPECT_NEAR(skill.stunDuration(), row.stun, 1e-4f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
    // The hero's attack is a trigger of its own.
    stats.GetCurrentFloat(UpgradeType::AttackStrength).SetValue(20.f);
    EXPECT_NEAR(skill.dotDamage(), 12.f, 1e-3f);
}

}  // namespace
}  // namespace SkillTests
