// The shotgun: fans of bullets toward the nearest enemy on its cooldown, the fan's angles and
// heights, aiming without an enemy or at one on the hero, values per level and their triggers.
#include <algorithm>
#include <cmath>

#include "SkillWorld.h"
#include "Scripts/Skills/Active/ShootGun.h"
#include "Scripts/Skills/Weapons/Bullet.h"

namespace SkillTests {
namespace {

using Skills::Bullet;
using Skills::Active::ShootGun;

constexpr const char* kShootGun = "Skills/Active/ShootGun";

// Some tests call the gun directly to look at one fan, others let frames pass so that its cooldown
// fires it. Bullets stay in the scene between shots, so a test that counts them clears the
// previous fan first.
class ShootGunTest : public SkillWorld {
protected:
    // The run's start: the hero variant, then the shotgun as its start skill.
    ShootGun& Take() {
        StartAsRanger();
        holder().AddSkill(&Data(kShootGun));
        Skills::Skill* skill = nullptr;
        EXPECT_TRUE(holder().Has(&Data(kShootGun), &skill));
        return *dynamic_cast<ShootGun*>(skill);
    }
    // The shotgun has 3 bullets of its own at level 1 and the statistic is added to them, so a
    // count of 1 writes -2 and a count of 0 writes -3. At a level with more bullets the result
    // would be higher than asked.
    void SetCount(int count) { stats.GetUpgradableInt(UpgradeType::ProjectilesCount).SetValue(count - 3); }

    // Signed turn of each live bullet's direction from `aim`, in degrees about the up axis.
    std::vector<float> Angles(engine::Vec3 aim) {
        std::vector<float> angles;
        for (Bullet* b : All<Bullet>()) {
            const engine::Vec3 d = b->movingDirection();
            // The cross product's up component gives the sine with its sign and the dot product
            // the cosine. With the aim along +z, a bullet turned toward +x gets a positive angle.
            angles.push_back(glm::degrees(std::atan2(glm::cross(aim, d).y, glm::dot(aim, d))));
        }
        // Sorted so that the expected lists do not depend on the order in which bullets are
        // spawned or found.
        std::sort(angles.begin(), angles.end());
        return angles;
    }
    void ClearBullets() {
        // Destroyed immediately and not at the end of the frame, so the next search in the same
        // frame finds only new bullets.
        for (Bullet* b : All<Bullet>()) engine::DestroyImmediate(b->object());
    }
};

TEST_F(ShootGunTest, FansSpreadTheAngleEvenlyWithTheMiddleBulletOnlyForOddCounts) {
    struct Case {
        int count;
        std::vector<float> degrees;
    };
    ShootGun& gun = Take();
    ASSERT_FLOAT_EQ(gun.angle(), 60.f);
    ClearBullets();
    const engine::Vec3 aim{0, 0, 1};
    // The 60 degrees are cut into as many equal slices as there are bullets, and each flies
    // through the middle of its slice. Five bullets are 12 degrees apart and end at 24 on either
    // side; two are 30 apart, at 15 on either side, with none on the aim itself.
    for (const Case& c : {Case{1, {0}}, Case{2, {-15, 15}}, Case{3, {-20, 0, 20}},
                          Case{5, {-24, -12, 0, 12, 24}}}) {
        SetCount(c.count);
        ASSERT_EQ(gun.countOfBullets(), c.count);
        gun.SpawnPistolBullet(aim);
        const std::vector<float> angles = Angles(aim);
        ASSERT_EQ(angles.size(), c.degrees.size()) << c.count;
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.degrees[i], 1e-3f) << c.count;
        ClearBullets();
    }
    SetCount(0);
    gun.SpawnPistolBullet(aim);
    EXPECT_TRUE(All<Bullet>().empty());
}

TEST_F(ShootGunTest, TheMiddleBulletFliesAtHeightOneTheOthersOneAboveTheHero) {
    // The height of 0.5 tells the two rules apart: the middle bullet starts at world height 1, the
    // others at 0.5 + 1 = 1.5. For a hero at height 0 both would be 1.
    hero.transform().SetPosition({2, 0.5f, -1});
    ShootGun& gun = Take();
    ClearBullets();
    gun.SpawnPistolBullet({1, 0, 0});  // three bullets
    int middle = 0, sides = 0;
    for (Bullet* b : All<Bullet>()) {
        const engine::Vec3 p = b->transform().position();
        EXPECT_FLOAT_EQ(p.x, 2.f);
        EXPECT_FLOAT_EQ(p.z, -1.f);
        // Exact equality is enough to pick out the middle bullet, because it keeps the aim
        // unturned.
        if (b->movingDirection() == engine::Vec3(1, 0, 0)) {
            ++middle;
            EXPECT_FLOAT_EQ(p.y, 1.f);
        } else {
            ++sides;
            EXPECT_FLOAT_EQ(p.y, 1.5f);
        }
        // The bullet's target point lies one gun radius from its start, 5 units at level 1, while
        // the bullet's own radius is a tenth of that, 0.5.
        EXPECT_NEAR(glm::length(b->point() - p), gun.radius(), 1e-4f);
        EXPECT_FLOAT_EQ(b->radius(), gun.radius() / 10.f);
        EXPECT_EQ(b->countOfPenetrations(), gun.penetrationPower());
        EXPECT_FLOAT_EQ(b->pushPower(), gun.pushPower());
    }
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(sides, 2);
}

TEST_F(ShootGunTest, TheFirstAttemptFiresNothingThenEveryCooldownAFanHitsTheNearestEnemy) {
    Body nearest = Enemy({0, 0, 4}, /*creep=*/false);  // not pushed out of range
    Body far = Enemy({9, 0, 0});
    ShootGun& gun = Take();
    EXPECT_TRUE(All<Bullet>().empty());  // fired inside Activate with the template's zero count
    EXPECT_FLOAT_EQ(gun.Cooldown, 1.2f);  // 120 % of the hero's 1 s
    EXPECT_EQ(gun.countOfBullets(), 3);

    int firstFan = -1;
    // If no fan appears within 80 frames, firstFan stays -1 and the check after the loop fails.
    for (int frame = 1; frame <= 80 && firstFan < 0; ++frame) {
        Frame();
        if (!All<Bullet>().empty()) firstFan = frame;
    }
    EXPECT_NEAR(firstFan, 72, 1);  // 1.2 s at 60 frames a second
    EXPECT_EQ(All<Bullet>().size(), 3u);
    EXPECT_EQ(Angles({0, 0, 1}), (std::vector<float>{-20, 0, 20}));

    // The fans leave at about 1.2, 2.4 and 3.6 s. This wait ends near 2.2 s and the next near 3.5
    // s, so exactly one and then two fans have been fired; a longer wait could let in a third.
    Seconds(1.f);
    EXPECT_FLOAT_EQ(nearest.lost(), 10.f);  // the middle bullet; the fan's others pass beside it
    EXPECT_FLOAT_EQ(far.lost(), 0.f);
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(nearest.lost(), 20.f);  // the next fan
}

TEST_F(ShootGunTest, WithNoEnemyTheFanGoesInARandomHorizontalDirection) {
    ShootGun& gun = Take();
    ClearBullets();
    for (int shot = 0; shot < 5; ++shot) {
        // Returning true without an enemy counts as a shot, so the cooldown starts again and the
        // gun does not wait for a target.
        ASSERT_TRUE(gun.ActivateSkill());
        std::vector<Bullet*> bullets = All<Bullet>();
        ASSERT_EQ(bullets.size(), 3u);
        for (Bullet* b : bullets) {
            EXPECT_FLOAT_EQ(b->movingDirection().y, 0.f);
            EXPECT_NEAR(glm::length(b->movingDirection()), 1.f, 1e-5f);
        }
        ClearBullets();
    }
}

TEST_F(ShootGunTest, AnEnemyStraightAboveOrBelowTheHeroGivesNoDirection) {
    hero.transform().SetPosition({1, 0, 1});
    Body onTop = Enemy({1, 0, 1});
    ShootGun& gun = Take();
    ClearBullets();
    ASSERT_TRUE(gun.ActivateSkill());
    std::vector<Bullet*> bullets = All<Bullet>();
    ASSERT_EQ(bullets.size(), 3u);
    for (Bullet* b : bullets) {
        // Hero and enemy share one position, so the aim is the zero vector. Turning it for the
        // side bullets leaves it zero, and each target point falls on the bullet's own start.
        EXPECT_EQ(b->movingDirection(), engine::Vec3(0.f));
        EXPECT_EQ(b->point(), b->transform().position());
    }
    Seconds(0.3f);
    const engine::Vec3 v = onTop.rigidbody->velocity();
    // Normalising a zero vector would give NaN, which the push would carry into the enemy's
    // velocity. The bullets stand still, yet they must hit the enemy they overlap.
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
    EXPECT_GT(onTop.lost(), 0.f);
}

TEST_F(ShootGunTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius;
        int count, penetration;
        float push, cooldown;
    };
    // Steps in a cycle: +20 % damage; +1 bullet and -5 % cooldown; +15 % damage and +10 % radius;
    // +1 penetration and +1 bullet.
    const Row rows[] = {
        {1, 10.f, 5.f, 3, 1, 4.f, 1.2f},          {2, 12.f, 5.f, 3, 1, 4.f, 1.2f},
        {3, 12.f, 5.f, 4, 1, 4.f, 1.14f},         {4, 13.8f, 5.5f, 4, 1, 4.f, 1.14f},
        {5, 13.8f, 5.5f, 5, 2, 4.f, 1.14f},       {6, 16.56f, 5.5f, 5, 2, 4.f, 1.14f},
        {7, 16.56f, 5.5f, 6, 2, 4.f, 1.083f},
    };
    // Percentages build on the previous level's value: damage goes 10, 12, then 12 x 1.15 = 13.8,
    // where adding them up would give 13.5. Level 6 starts the cycle again with 13.8 x 1.2 =
    // 16.56, and the cooldown's second cut gives 1.14 x 0.95 = 1.083.
    ShootGun& gun = Take();
    for (const Row& row : rows) {
        if (row.level > 1) holder().AddSkill(&Data(kShootGun));
        ASSERT_EQ(gun.Level.Value(), row.level);
        EXPECT_NEAR(gun.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(gun.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_EQ(gun.countOfBullets(), row.count) << row.level;
        EXPECT_EQ(gun.penetrationPower(), row.penetration) << row.level;
        EXPECT_NEAR(gun.pushPower(), row.push, 1e-4f) << row.level;
        EXPECT_NEAR(gun.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
    // Repeated picks raise the one held shotgun instead of adding others.
    EXPECT_EQ(holder().ActiveSkills().size(), 1u);
}

TEST_F(ShootGunTest, ValuesFollowTheAttackStatisticAndTheProjectileCountOnly) {
    ShootGun& gun = Take();
    // Both statistics change first and the gun must not react yet; the new radius shows up only
    // with the attack strength below, the new cooldown only with the level-up at the end.
    stats.GetCurrentFloat(UpgradeType::SkillRadius).SetValue(8.f);
    stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(2.f);
    EXPECT_FLOAT_EQ(gun.radius(), 5.f);  // not a trigger of its own
    EXPECT_FLOAT_EQ(gun.Cooldown, 1.2f);

    stats.GetCurrentFloat(UpgradeType::AttackStrength).SetValue(20.f);
    EXPECT_FLOAT_EQ(gun.damage(), 20.f);
    EXPECT_FLOAT_EQ(gun.radius(), 8.f);  // every value is recomputed with it

    stats.GetUpgradableInt(UpgradeType::ProjectilesCount).SetValue(2);
    EXPECT_EQ(gun.countOfBullets(), 5);

    holder().AddSkill(&Data(kShootGun));
    // Level 2 raises only the damage, so the factor is still 1.2, now times the 2 s set above.
    EXPECT_FLOAT_EQ(gun.Cooldown, 2.4f);  // the hero's cooldown, read at the level change
}

}  // namespace
}  // namespace SkillTests
