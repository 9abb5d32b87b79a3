// The black holes: a volley spread over one cooldown; a hole drifts toward the nearest enemy on
// the ground, pulls, lifts and damages the creeps it touches (a boss only takes damage over time,
// while it stays inside), collapses into a blast that hurls the creeps, sets them down and goes;
// values per level.
#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Blackhole/Blackhole.h"
#include "Scripts/Skills/Active/Blackhole/BlackholeEffect.h"
#include "Scripts/Skills/Active/Blackhole/BlackholeSphere.h"
#include "Scripts/Skills/GrowingSphere.h"

namespace SkillTests {
namespace {

using Skills::Active::Blackhole;
using Skills::Active::BlackholeEffect;
using Skills::Active::BlackholeSphere;

constexpr const char* kBlackhole = "Skills/Active/Blackhole";

class BlackholeTest : public ActiveSkillWorld {
protected:
    // A hole of the skill's template launched by hand: 2 units across at the ground, 2 s long.
    BlackholeSphere& Hole(engine::Vec3 at, float duration = 2.f) {
        engine::InstantiateArgs args;
        args.position = at + engine::Vec3(0.f, Radius * 0.5f, 0.f);
        BlackholeSphere& hole = Skills::FromTemplate<BlackholeSphere>(
            engine::TemplateRef{"Skills/Prefabs/BlackholeSphere",
                                &rt.resources().LoadTemplate("Skills/Prefabs/BlackholeSphere")},
            args);
        hole.LaunchHole(Blast, Dot, Radius, duration, engine::Vec3(0.f), &enemyFactory);
        return hole;
    }
    static BlackholeEffect* Pull(const Body& body) { return body.object->GetComponentInChildren<BlackholeEffect>(); }
    static float Height(const Body& body) { return body.object->transform().position().y; }

    static constexpr float Blast = 10.f;
    static constexpr float Dot = 1.f;
    static constexpr float Radius = 4.f;
};

TEST_F(BlackholeTest, TheActivationVolleyIsEmptyThenFiveHolesOfATenSecondCooldownLeaveTwoSecondsApart) {
    stats.GetCurrentInt(UpgradeType::ProjectilesCount).SetValue(4);
    stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(10.f / 6.f);
    Blackhole& skill = Take<Blackhole>(kBlackhole);
    EXPECT_EQ(skill.sphere(), nullptr);
    EXPECT_FALSE(skill.volleyRunning());  // ended at once
    ASSERT_EQ(skill.amount(), 5);
    ASSERT_NEAR(skill.cooldown(), 10.f, 1e-4f);

    std::vector<int> frames;
    for (int frame = 1; frame <= 60 * 20 && frames.size() < 5; ++frame) {
        const engine::Handle<BlackholeSphere> last(skill.sphere());
        Frame();
        if (skill.sphere() != nullptr && skill.sphere() != last.get()) frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_NEAR(frames[0], 600, 2);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 120, 2) << i;
    // The next volley on the first frame after both the cooldown and the volley.
    EXPECT_NEAR(UntilNew([&skill] { return skill.sphere(); }, 200), 120, 1);
}

TEST_F(BlackholeTest, ACreepIsPulledUpAndDamagedABossOnlyDamagedThenTheBlastHitsAllAndHurlsTheCreep) {
    Body creep = Target({1.f, 0.f, 0.f});
    Body boss = Target({0.f, 0.f, -1.f}, Enemy::EnemyType::Boss);
    Body miniBoss = Target({-1.f, 0.f, 0.f}, Enemy::EnemyType::MiniBoss);
    BlackholeSphere& hole = Hole({0.f, 0.f, 0.f});
    const engine::Handle<BlackholeSphere> handle(&hole);
    Seconds(1.5f);
    BlackholeEffect* pull = Pull(creep);
    ASSERT_NE(pull, nullptr);
    EXPECT_TRUE(pull->pulling());
    EXPECT_TRUE(Stunned(creep));
    EXPECT_GT(Height(creep), 0.5f);  // lifted toward the hole
    EXPECT_GT(creep.lost(), 3 * Dot);
    EXPECT_EQ(Pull(boss), nullptr);
    EXPECT_EQ(Pull(miniBoss), nullptr);
    EXPECT_FALSE(Stunned(boss));
    EXPECT_GE(boss.lost(), 3 * Dot);  // every 0.3 s
    EXPECT_FLOAT_EQ(miniBoss.lost(), 0.f);
    const float bossBefore = boss.lost();

    // The collapse at 2 s, the blast 0.5 s later.
    float creepSpeed = 0.f, bossSpeed = 0.f;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        creepSpeed = std::max(creepSpeed, glm::length(creep.rigidbody->velocity()));
        bossSpeed = std::max(bossSpeed, glm::length(boss.rigidbody->velocity()));
    }
    EXPECT_FALSE(hole.StartMoving);
    EXPECT_GE(miniBoss.lost(), Blast);
    EXPECT_GE(boss.lost() - bossBefore, Blast);
    EXPECT_GT(creepSpeed, 1.f);  // hurled
    EXPECT_FLOAT_EQ(bossSpeed, 0.f);

    // Set down on the ground, the pull over, the hole gone a second after its blast.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Height(creep), 0.f);
    EXPECT_EQ(Pull(creep), nullptr);
    EXPECT_EQ(creep.health->EffectsHolder.get()->EffectCount(), 0u);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(BlackholeTest, ASecondHoleTakesOverAPulledCreepWithAFreshPull) {
    Body creep = Target({0.f, 0.f, 0.f});
    Hole({0.f, 0.f, 0.f}, 5.f);
    Seconds(1.f);
    const engine::Handle<BlackholeEffect> first(Pull(creep));
    ASSERT_NE(first.get(), nullptr);
    Hole(creep.object->transform().position() - engine::Vec3(0.f, Height(creep), 0.f), 5.f);
    Seconds(1.f);
    EXPECT_EQ(first.get(), nullptr);  // stopped and replaced
    ASSERT_NE(Pull(creep), nullptr);
    EXPECT_TRUE(Pull(creep)->pulling());
    EXPECT_EQ(creep.health->EffectsHolder.get()->EffectCount(), 1u);
}

TEST_F(BlackholeTest, ABossLeavingTheHoleStopsItsDamageAndComingBackStartsItAgain) {
    Body boss = Target({0.f, 0.f, 0.f}, Enemy::EnemyType::Boss);
    Hole({0.f, 0.f, 0.f}, 6.f);
    Seconds(1.f);
    ASSERT_GT(boss.lost(), 0.f);
    boss.rigidbody->MovePosition({10.f, 0.f, 0.f});
    Frames(3);
    const float away = boss.lost();
    Seconds(1.f);
    EXPECT_FLOAT_EQ(boss.lost(), away);
    boss.rigidbody->MovePosition({0.f, 0.f, 0.f});
    Seconds(1.f);
    EXPECT_GE(boss.lost() - away, 3 * Dot);
}

TEST_F(BlackholeTest, WithNoEnemyOnTheGroundAHoleWandersByTinyStepsAndAimsAtOneWhenItLands) {
    BlackholeSphere& hole = Hole({0.f, 0.f, 0.f}, 10.f);
    Seconds(2.f);
    EXPECT_EQ(hole.target(), nullptr);
    EXPECT_LT(glm::length(engine::Flat(hole.transform().position())), 3.f);  // 8 units in a straight line
    Body walker = Target({6.f, 0.f, 6.f});
    Frame();
    EXPECT_EQ(hole.target(), &walker.object->transform());
    EXPECT_NEAR(hole.targetPos().x, 6.f, 1e-4f);
    EXPECT_NEAR(hole.targetPos().y, hole.transform().position().y, 1e-4f);  // at its own height
}

TEST_F(BlackholeTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, dot, radius, duration, cooldown;
        int amount;
    };
    // +25 % damage over time; +1 hole; +25 % blast and +10 % radius; +15 % duration and -8 % cooldown.
    const Row rows[] = {{1, 20.f, 1.5f, 4.f, 3.f, 6.f, 1},       {2, 20.f, 1.875f, 4.f, 3.f, 6.f, 1},
                        {3, 20.f, 1.875f, 4.f, 3.f, 6.f, 2},     {4, 25.f, 1.875f, 4.4f, 3.f, 6.f, 2},
                        {5, 25.f, 1.875f, 4.4f, 3.45f, 5.52f, 2}, {6, 25.f, 2.34375f, 4.4f, 3.45f, 5.52f, 2}};
    Blackhole& skill = Take<Blackhole>(kBlackhole);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kBlackhole);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.dotDamage(), row.dot, 1e-4f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.duration(), row.duration, 1e-4f) << row.level;
        EXPECT_NEAR(skill.cooldown(), row.cooldown, 1e-4f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
        EXPECT_EQ(skill.amount(), row.amount) << row.level;
    }
    // The hero's attack is a trigger of its own.
    stats.GetCurrentFloat(UpgradeType::AttackStrength).SetValue(20.f);
    EXPECT_NEAR(skill.damage(), 50.f, 1e-3f);
}

}  // namespace
}  // namespace SkillTests
