// The bus run: a wave in the activation frame and on every cooldown, one bus more than the hero's
// projectile count, each from a random point of the square round the world origin toward where
// the hero stood, for 10 s, back to a pool that grows; every enemy it touches is damaged and
// shoved along its heading, bosses too; values per level.
#include <cmath>

#include "ActiveSkillWorld.h"
#include "Scripts/Skills/Active/Autobus/Autobus.h"

namespace SkillTests {
namespace {

using Ecs::Projectiles::EcsOnCollisionView;
using Skills::Active::Autobus;

constexpr const char* kAutobus = "Skills/Active/Autobus";

class AutobusTest : public ActiveSkillWorld {
protected:
    // The buses out on the road.
    std::vector<EcsOnCollisionView*> Driving() {
        std::vector<EcsOnCollisionView*> out;
        for (EcsOnCollisionView* bus : All<EcsOnCollisionView>())
            if (bus->object().activeInHierarchy()) out.push_back(bus);
        return out;
    }
};

TEST_F(AutobusTest, TheFirstWaveLeavesAtOnceFromTheSquareTowardTheHeroAndIsBackInThePoolTenSecondsLater) {
    hero.transform().SetPosition({40.f, 0.f, -30.f});  // far from the origin: the square stays there
    Autobus& skill = Take<Autobus>(kAutobus);
    std::vector<EcsOnCollisionView*> buses = Driving();
    ASSERT_EQ(buses.size(), 1u);  // no projectiles: one bus
    EXPECT_FLOAT_EQ(skill.damage(), 25.f);  // computed just before
    engine::Transform& bus = buses[0]->transform();
    const engine::Vec3 start = bus.position();
    EXPECT_LE(std::abs(start.x), 15.f);
    EXPECT_LE(std::abs(start.z), 15.f);
    EXPECT_FLOAT_EQ(start.y, 1.f);
    EXPECT_NEAR(bus.localScale().x, skill.startScale().x * skill.radius(), 1e-5f);
    // It faces the point 100 units from the world origin toward the hero, and drives to the point
    // 100 units from the origin along its facing: roughly toward the hero.
    const engine::Vec3 toHero = glm::normalize(engine::Flat(hero.transform().position() - start));
    const engine::Vec3 forward = bus.forward();
    EXPECT_GT(glm::dot(forward, glm::normalize(toHero * 100.f - start)), 0.9999f);
    EXPECT_GT(glm::dot(glm::normalize(engine::Flat(forward)), toHero), 0.98f);

    Seconds(5.f);
    EXPECT_LT(glm::length(bus.position() - (start + forward * 100.f) * 0.5f), 0.2f);  // linear, half way
    Seconds(5.1f);
    EXPECT_FALSE(buses[0]->object().activeInHierarchy());  // back in the pool
}

TEST_F(AutobusTest, AWaveHasOneBusMoreThanTheProjectileCountAndThePoolGrowsForIt) {
    stats.GetCurrentInt(UpgradeType::ProjectilesCount).SetValue(3);
    stats.GetCurrentFloat(UpgradeType::Cooldown).SetValue(3.f);  // one wave in 15 s
    Autobus& skill = Take<Autobus>(kAutobus);
    EXPECT_EQ(Driving().size(), 4u);
    EXPECT_EQ(skill.pool()->Count(), 0);  // 2 made in advance, 2 more on demand
    Seconds(10.1f);
    EXPECT_TRUE(Driving().empty());
    EXPECT_EQ(skill.pool()->Count(), 4);
}

TEST_F(AutobusTest, EveryEnemyOnTheRoadIsHitOncePerContactAndShovedAlongTheHeadingBossesToo) {
    Autobus& skill = Take<Autobus>(kAutobus);
    engine::Transform& bus = Driving().at(0)->transform();
    const engine::Vec3 heading = engine::Flat(bus.forward());
    const engine::Vec3 ahead = engine::Flat(bus.position() + heading * 12.f);
    // Side by side in the bus's width, so the shoved creep does not knock the boss on.
    const engine::Vec3 side = glm::normalize(glm::cross(heading, engine::kUp)) * 0.8f;
    Body creep = Target(ahead + side);
    Body boss = Target(ahead - side, Enemy::EnemyType::Boss);
    float creepAlong = 0.f, bossAlong = 0.f;
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        creepAlong = std::max(creepAlong, glm::dot(creep.rigidbody->velocity(), heading));
        bossAlong = std::max(bossAlong, glm::dot(boss.rigidbody->velocity(), heading));
    }
    EXPECT_GE(creep.lost(), skill.damage());
    EXPECT_FLOAT_EQ(std::fmod(creep.lost(), skill.damage()), 0.f);
    EXPECT_GE(boss.lost(), skill.damage());
    EXPECT_GT(creepAlong, 0.f);
    EXPECT_GT(bossAlong, 0.f);
}

TEST_F(AutobusTest, ABusStillOutWhenTheSkillIsGoneHitsNoMoreAndEndsAtItsTime) {
    Take<Autobus>(kAutobus);
    EcsOnCollisionView* bus = Driving().at(0);
    const engine::Handle<EcsOnCollisionView> handle(bus);
    holder().Disable();  // the run ends: the skills go
    Frame();
    ASSERT_NE(handle.get(), nullptr);
    const engine::Vec3 ahead = bus->transform().position() + engine::Flat(bus->transform().forward()) * 6.f;
    Body creep = Target({ahead.x, 0.f, ahead.z});
    Seconds(2.f);
    EXPECT_FLOAT_EQ(creep.lost(), 0.f);
    Seconds(8.5f);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(AutobusTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, push, cooldown;
    };
    // +20 % damage; +10 % size; -8 % cooldown; +15 % damage and +10 % push.
    const Row rows[] = {{1, 25.f, 1.f, 4.f, 5.f},   {2, 30.f, 1.f, 4.f, 5.f},      {3, 30.f, 1.1f, 4.f, 5.f},
                        {4, 30.f, 1.1f, 4.f, 4.6f}, {5, 34.5f, 1.1f, 4.4f, 4.6f}, {6, 41.4f, 1.1f, 4.4f, 4.6f}};
    Autobus& skill = Take<Autobus>(kAutobus);
    for (const Row& row : rows) {
        if (row.level > 1) LevelUp(kAutobus);
        ASSERT_EQ(skill.Level.Value(), row.level);
        EXPECT_NEAR(skill.damage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(skill.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(skill.pushingPower(), row.push, 1e-4f) << row.level;
        EXPECT_NEAR(skill.Cooldown, row.cooldown, 1e-4f) << row.level;
    }
    stats.GetCurrentFloat(UpgradeType::AttackStrength).SetValue(20.f);
    EXPECT_NEAR(skill.damage(), 82.8f, 1e-3f);
}

}  // namespace
}  // namespace SkillTests
