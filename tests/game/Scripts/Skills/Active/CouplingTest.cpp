// The coupling: no throw and no cooldown while no enemy is within 12, the activation's throw
// without values, explosions on the target and after each hop away from the thrower, damage
// while each explosion grows, creeps pulled to the blast and stunned, bosses only hit, a pull
// without a stun time ending next frame; values per level.
#include "ActiveSkillWorld.h"
#include "engine/Resources.h"
#include "Scripts/Skills/Active/Coupling/Coupling.h"
#include "Scripts/Skills/Active/Coupling/CouplingEffect.h"
#include "Scripts/Skills/Active/Coupling/CouplingSphere.h"

namespace SkillTests {
namespace {

using Skills::Active::Coupling;
using Skills::Active::CouplingEffect;
using Skills::Active::CouplingSphere;

constexpr const char* kCoupling = "Skills/Active/Coupling";

class CouplingTest : public ActiveSkillWorld {
protected:
    int NextThrow(Coupling& skill, int limit = 400) { return UntilNew([&skill] { return skill.sphere(); }, limit); }
    // An explosive of its own, thrown from 1 up over the hero at `target`.
    CouplingSphere& Throw(engine::Vec3 target, float damage, float radius, float stun, int jumps) {
        engine::InstantiateArgs args;
        args.position = engine::Vec3(0, 1, 0);
        CouplingSphere& sphere = *rt.resources().Instantiate("Skills/Prefabs/CouplingSphere", args).GetComponent<CouplingSphere>();
        sphere.ThrowCouplimg(damage, radius, stun, jumps, target);
        return sphere;
    }
    // Runs until the explosive is gone; its last position.
    engine::Vec3 UntilGone(CouplingSphere& sphere, int limit = 600) {
        const engine::Handle<CouplingSphere> handle(&sphere);
        engine::Vec3 last = sphere.transform().position();
        for (int frame = 0; frame < limit && handle.get() != nullptr; ++frame) {
            last = handle->transform().position();
            Frame();
        }
        EXPECT_EQ(handle.get(), nullptr);
        return last;
    }
    static CouplingEffect* Pull(const Body& body) { return body.object->GetComponentInChildren<CouplingEffect>(); }
};

TEST_F(CouplingTest, NothingIsThrownAtAnEnemyBeyondTwelveAndTheCooldownWaitsForOneToComeInReach) {
    Body far = Target({12.5f, 0, 0});
    Coupling& skill = Take<Coupling>(kCoupling);
    Seconds(5.f);
    EXPECT_EQ(skill.sphere(), nullptr);
    EXPECT_FLOAT_EQ(skill.CooldownProgress.Value(), 0.f);
    far.object->transform().SetPosition({8, 0, 0});
    EXPECT_EQ(NextThrow(skill, 2), 1);
}

TEST_F(CouplingTest, TheActivationsThrowHasNoValuesYetAndExplodesOnceOnTheTargetWithoutHarm) {
    Body creep = Target({5, 0, 0});
    Coupling& skill = Take<Coupling>(kCoupling);
    CouplingSphere* sphere = skill.sphere();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->damage(), 0.f);
    EXPECT_FLOAT_EQ(sphere->radius(), 0.f);
    EXPECT_EQ(sphere->jumps(), 0);
    const engine::Vec3 last = UntilGone(*sphere);
    EXPECT_LT(engine::Distance(engine::Flat(last), {5, 0, 0}), 0.05f);
    EXPECT_FLOAT_EQ(creep.lost(), 0.f);
    EXPECT_EQ(Pull(creep), nullptr);
}

TEST_F(CouplingTest, TwoJumpsExplodeThreeTimesAfterHopsOfFourAndTwoAwayFromTheThrowerEachHittingWhatItReaches) {
    Body onTarget = Target({5, 0, 0});
    // Neither is pulled, so each stays where the hops land.
    Body atFirstHop = Target({8.9f, 0, 0}, Enemy::EnemyType::MiniBoss);
    Body atSecondHop = Target({10.9f, 0, 0}, Enemy::EnemyType::Boss);
    Body between = Target({7, 0, 0});
    CouplingSphere& sphere = Throw({5, 0, 0}, 20.f, 2.f, 1.5f, 2);
    Seconds(0.7f);  // the arc of 5.1 units takes 0.64 s
    EXPECT_EQ(sphere.explosions(), 1);
    const engine::Vec3 last = UntilGone(sphere);
    // Hops of 4 and 2 along the throw (less its slope), landing 0.2 up.
    EXPECT_NEAR(last.x, 10.91f, 0.05f);
    EXPECT_NEAR(last.z, 0.f, 1e-3f);
    EXPECT_NEAR(last.y, CouplingSphere::HopHeight, 0.05f);
    EXPECT_FLOAT_EQ(onTarget.lost(), 20.f);
    EXPECT_FLOAT_EQ(atFirstHop.lost(), 20.f);
    EXPECT_FLOAT_EQ(atSecondHop.lost(), 20.f);
    EXPECT_FLOAT_EQ(between.lost(), 0.f);  // passed over, never landed on
}

TEST_F(CouplingTest, ACreepIsPulledTowardTheBlastAndStunnedABossOrMiniBossOnlyHit) {
    Body creep = Target({5.8f, 0, 0});
    Body boss = Target({5, 0, 0.8f}, Enemy::EnemyType::Boss);
    Body miniBoss = Target({4.2f, 0, 0}, Enemy::EnemyType::MiniBoss);
    Throw({5, 0, 0}, 20.f, 2.f, 1.5f, 0);
    int frames = 0;
    while (Pull(creep) == nullptr && frames++ < 120) Frame();
    CouplingEffect* pull = Pull(creep);
    ASSERT_NE(pull, nullptr);
    EXPECT_FLOAT_EQ(pull->strength(), CouplingSphere::PullStrength);
    EXPECT_FLOAT_EQ(pull->stunDuration(), 1.5f);
    EXPECT_LT(pull->explosionPoint().x, 5.1f);
    Frames(2);
    EXPECT_LT(creep.rigidbody->velocity().x, 0.f);  // toward the blast at x = 5
    EXPECT_TRUE(Stunned(creep));
    EXPECT_FLOAT_EQ(creep.lost(), 20.f);
    EXPECT_FLOAT_EQ(boss.lost(), 20.f);
    EXPECT_FLOAT_EQ(miniBoss.lost(), 20.f);
    EXPECT_EQ(Pull(boss), nullptr);
    EXPECT_EQ(Pull(miniBoss), nullptr);
    EXPECT_FALSE(Stunned(boss));
    Seconds(1.6f);
    EXPECT_EQ(Pull(creep), nullptr);
}

TEST_F(CouplingTest, APullWithoutAStunTimeStillPullsAndEndsOnTheNextFrame) {
    Body creep = Target({5.8f, 0, 0});
    Throw({5, 0, 0}, 20.f, 2.f, 0.f, 0);
    int frames = 0;
    while (Pull(creep) == nullptr && frames++ < 120) Frame();
    const engine::Handle<CouplingEffect> pull(Pull(creep));
    ASSERT_NE(pull.get(), nullptr);
    Frames(2);
    EXPECT_EQ(pull.get(), nullptr);
    EXPECT_LT(creep.rigidbody->velocity().x, 0.f);
}

TEST_F(CouplingTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, stun;
        int jumps;
        float cooldown;
    };
    // +1 jump; +20 % damage; +15 % size; +20 % stun and -10 % cooldown. The stun follows the
    // hero's cooldown statistic, not its stun time.
    const Row rows[] = {{1, 20.f, 2.f, 1.5f, 2, 3.f},  {2, 20.f, 2.f, 1.5f, 3, 3.f},   {3, 24.f, 2.f, 1.5f, 3, 3.f},
                        {4, 24.f, 2.3f, 1.5f, 3, 3.f}, {5, 24.f, 2.3f, 1.8f, 3, 2.7f}};
    Coupling& skill = Take<Coupling>(kCoupling);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kCoupling);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.stunDuration(), row.stun, 1e-4f) << row.level;
        EXPECT_EQ(skill.jumps(), row.jumps) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
    stats.GetCurrentFloat(UpgradeType::StunDuration).SetValue(5.f);
    LevelUp(kCoupling);
    EXPECT_NEAR(skill.stunDuration(), 1.8f, 1e-4f);
}

TEST_F(CouplingTest, ALevelOneThrowAtTheNearestEnemyCarriesTheSkillsValues) {
    Coupling& skill = Take<Coupling>(kCoupling);
    Body near = Target({0, 0, 4});
    Target({0, 0, -7});
    ASSERT_EQ(NextThrow(skill, 2), 1);
    CouplingSphere* sphere = skill.sphere();
    EXPECT_FLOAT_EQ(sphere->damage(), 20.f);
    EXPECT_EQ(sphere->jumps(), 2);
    UntilGone(*sphere);
    EXPECT_FLOAT_EQ(near.lost(), 20.f);
}

}  // namespace
}  // namespace SkillTests
