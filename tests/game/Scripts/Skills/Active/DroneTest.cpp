// The drone: one drone at height 4 made at the first activation, the activation's empty burst,
// bursts of missiles a delay apart with the cooldown after the last, sides alternating across
// bursts, a count raised during a burst, missiles that blast the enemies around their landing
// point and then go, the drone following its owner and going with it; values per level.
#include <vector>

#include "ActiveSkillWorld.h"
#include "engine/Resources.h"
#include "tween/Tween.h"
#include "Scripts/Skills/Active/Drone/Drone.h"
#include "Scripts/Skills/Active/Drone/DroneBullet.h"
#include "Scripts/Skills/Active/Drone/DroneFollower.h"

namespace SkillTests {
namespace {

using Skills::Active::Drone;
using Skills::Active::DroneBullet;
using Skills::Active::DroneFollower;

constexpr const char* kDrone = "Skills/Active/Drone";

class DroneTest : public ActiveSkillWorld {
protected:
    // Frames to the next missile; -1 when none comes within `limit`.
    int NextMissile(Drone& skill, int limit = 600) {
        return UntilNew([&skill] { return skill.bullet(); }, limit);
    }
    // A missile of its own, launched from 4 units up straight over `target`.
    DroneBullet& Missile(engine::Vec3 target, float damage, float radius) {
        engine::InstantiateArgs args;
        args.position = target + engine::Vec3(0, 4, 0);
        engine::SceneObject& object = rt.resources().Instantiate("Skills/Prefabs/DroneBullet", args);
        DroneBullet& missile = *object.GetComponent<DroneBullet>();
        missile.SetMissileParameters(damage, target, radius, object.transform().position());
        object.transform().LookAt(target);
        return missile;
    }
};

TEST_F(DroneTest, TheActivationMakesOneDroneAtHeightFourAndItsEmptyBurstStartsTheCooldownAtOnce) {
    hero.transform().SetPosition({2, 0, 3});
    Drone& skill = Take<Drone>(kDrone);
    ASSERT_NE(skill.drone(), nullptr);
    EXPECT_EQ(skill.drone()->transform().position(), engine::Vec3(2, 4, 3));
    EXPECT_EQ(All<DroneFollower>().size(), 1u);
    EXPECT_EQ(skill.bullet(), nullptr);
    // The first missiles come a cooldown (2.5 s) after the activation.
    const int frames = NextMissile(skill);
    EXPECT_NEAR(frames / 60.f, 2.5f, 0.05f);
    LevelUp(kDrone);
    EXPECT_EQ(All<DroneFollower>().size(), 1u);
}

TEST_F(DroneTest, ABurstOfThreeMissilesTakesTwoDelaysAndTheCooldownStartsAfterTheThird) {
    Drone& skill = Take<Drone>(kDrone);
    ASSERT_GE(NextMissile(skill), 0);
    EXPECT_TRUE(skill.bursting());
    const int second = NextMissile(skill);
    const int third = NextMissile(skill);
    EXPECT_NEAR(second / 60.f, 0.3f, 0.02f);
    EXPECT_NEAR(third / 60.f, 0.3f, 0.02f);
    const int nextBurst = NextMissile(skill);
    EXPECT_NEAR(nextBurst / 60.f, 2.5f, 0.05f);
}

TEST_F(DroneTest, MissilesLeaveToTheLeftAndRightInTurnAcrossBursts) {
    Drone& skill = Take<Drone>(kDrone);
    std::vector<float> sides;
    for (int i = 0; i < 6; ++i) {
        ASSERT_GE(NextMissile(skill), 0);
        sides.push_back(skill.bullet()->transform().forward().x);
    }
    for (std::size_t i = 0; i < sides.size(); ++i) EXPECT_NEAR(sides[i], i % 2 == 0 ? -1.f : 1.f, 0.05f) << i;
}

TEST_F(DroneTest, ALevelGainedDuringABurstAddsAMissileToThatBurstAsDoesTheHerosProjectileCount) {
    Drone& skill = Take<Drone>(kDrone);
    ASSERT_GE(NextMissile(skill), 0);
    LevelUp(kDrone);  // +1 missile
    int count = 1;
    while (NextMissile(skill, 40) >= 0) ++count;
    EXPECT_EQ(count, 4);
    stats.GetUpgradableInt(UpgradeType::ProjectilesCount).SetValue(stats.GetUpgradableInt(UpgradeType::ProjectilesCount).Value() + 1);
    EXPECT_EQ(skill.countOfBullets(), 5);
}

TEST_F(DroneTest, AMissileAimsWithinThreeUnitsOfItsOwnerLandsNearThereAndGoesASecondAfterItsBlast) {
    hero.transform().SetPosition({4, 0, -2});
    Drone& skill = Take<Drone>(kDrone);
    ASSERT_GE(NextMissile(skill), 0);
    DroneBullet* missile = skill.bullet();
    const engine::Handle<DroneBullet> handle(missile);
    EXPECT_LE(engine::Distance(missile->target(), {4, 0, -2}), Drone::TargetScatter);
    int frames = 0;
    while (!missile->missleExploded() && frames++ < 300) Frame();
    ASSERT_TRUE(missile->missleExploded());
    EXPECT_TRUE(missile->missleTargeted());
    // The turn toward the target takes 0.3 s of flight, which carries it a little past.
    EXPECT_LT(engine::Distance(engine::Flat(missile->transform().position()), missile->target()), 2.5f);
    Seconds(1.05f);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(DroneTest, ABlastDamagesEveryEnemyWithinItsRadiusOnceBossesIncluded) {
    Body atPoint = Target({10, 0, 0});
    Body inside = Target({11.4f, 0, 0}, Enemy::EnemyType::Boss);
    Body outside = Target({13.5f, 0, 0});
    DroneBullet& missile = Missile({10, 0, 0}, 15.f, 2.f);
    Seconds(1.5f);
    EXPECT_TRUE(missile.missleExploded());
    EXPECT_FLOAT_EQ(atPoint.lost(), 15.f);
    EXPECT_FLOAT_EQ(inside.lost(), 15.f);
    EXPECT_FLOAT_EQ(outside.lost(), 0.f);
}

TEST_F(DroneTest, TheDroneDriftsAfterItsOwnerAtItsHeightAndGoesWithTheSkill) {
    Drone& skill = Take<Drone>(kDrone);
    DroneFollower* drone = skill.drone();
    const engine::Handle<DroneFollower> handle(drone);
    hero.transform().SetPosition({20, 0, 0});
    Seconds(8.f);
    EXPECT_LE(engine::Distance(drone->transform().position(), hero.transform().position()), DroneFollower::FollowDistance + 1.f);
    EXPECT_NEAR(drone->transform().position().y, Drone::DroneHeight, 1e-3f);
    const std::size_t tweensWhileFollowing = tween::RunningCount();
    EXPECT_LT(tweensWhileFollowing, 10u);  // each drift replaced the last

    ASSERT_GE(NextMissile(skill), 0);
    const engine::Handle<DroneBullet> missile(skill.bullet());
    holder().RemoveSkill(&Data(kDrone));
    Frames(2);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(missile.get(), nullptr);
}

TEST_F(DroneTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, delay;
        int count;
        float cooldown;
    };
    // +1 missile; +20 % damage; +20 % blast; +1 missile and -10 % cooldown.
    const Row rows[] = {{1, 15.f, 2.1f, 0.3f, 3, 2.5f},
                        {2, 15.f, 2.1f, 0.3f, 4, 2.5f},
                        {3, 18.f, 2.1f, 0.3f, 4, 2.5f},
                        {4, 18.f, 2.52f, 0.3f, 4, 2.5f},
                        {5, 18.f, 2.52f, 0.3f, 5, 2.25f}};
    Drone& skill = Take<Drone>(kDrone);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kDrone);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.explosionRadius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.attackDelay(), row.delay, 1e-4f) << row.level;
        EXPECT_EQ(skill.countOfBullets(), row.count) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
}

}  // namespace
}  // namespace SkillTests
