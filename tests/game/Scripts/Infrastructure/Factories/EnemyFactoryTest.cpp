// The enemy factory: the target list over the run's switches, spawn points beyond the edge of
// the view, the nearest-target queries, and the bomb and freeze pick-ups on every enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Scripts/Boss/BossBehaviour.h"
#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "game/Scripts/Enemy/EnemyWorld.h"

namespace EnemyTests {
namespace {

using Infrastructure::Factories::EnemyFactory;
using Infrastructure::ObjectPools::EnemyPool;

// Adds what the enemy tests need beyond spawned enemies: a boss put together by hand, since it
// does not come through the factory, and the ground point in the middle of the view as a reference
// for the tracked screen centre.
struct Factory : EnemyWorld {
    // A boss body listed as the boss spawner lists it, its entity switched on.
    Boss::BossBehaviour& MakeBoss(float health) {
        assets.Write("Boss", R"({"name": "Boss", "components": [
            {"type": "BossBehaviour"}, {"type": "EntityHolder"}, {"type": "EnemyHealth", "_enemyType": 0},
            {"type": "EffectsHolder"}]})");
        engine::SceneObject& object = runtime.resources().Instantiate("Boss");
        object.GetComponent<Enemy::EnemyHealth>()->Health = health;
        const ecs::Entity entity = world().NewEntity();
        // Get is called for its effect and the result is dropped: asking for the flag puts it on
        // the entity.
        world().Get<Ecs::Flags::Active>(entity);
        object.GetComponent<Enemy::EntityHolder>()->EcsEntity = entity;
        auto& boss = *object.GetComponent<Boss::BossBehaviour>();
        // The boss goes straight into the target list without passing through Spawn, so it stands
        // after every enemy listed before it.
        factory().Units.push_back(&boss);
        return boss;
    }
    ecs::Entity BossEntity(Boss::BossBehaviour& boss) { return boss.GetComponent<Enemy::EntityHolder>()->EcsEntity; }
    engine::Vec3 GroundCentre() {
        engine::Vec3 hit(0.f);
        // If the centre ray misses the ground, the failure is recorded and the helper still
        // returns a point instead of stopping the test.
        EXPECT_TRUE(camera->ViewportPointToGround({0.5f, 0.5f}, hit));
        return hit;
    }
};

TEST(EnemyFactoryBorder, ZeroToFourWalksTheViewportBorder) {
    struct Case {
        float value;
        engine::Vec2 viewport;
    };
    // Whole numbers belong to the side that ends there, and along a side the coordinate is the
    // value minus the side's start. So 1.5 is half way along the top, 2 is still the top's end (1,
    // 1), 2.75 gives height 0.75 on the right, and 3.5 gives 0.5 along the bottom. Quarters are
    // exact in binary, so exact comparison works.
    for (const Case& c : {Case{0, {0, 0}}, Case{0.25f, {0, 0.25f}}, Case{1, {0, 1}}, Case{1.5f, {0.5f, 1}},
                          Case{2, {1, 1}}, Case{2.75f, {1, 0.75f}}, Case{3, {1, 1}}, Case{3.5f, {0.5f, 0}},
                          Case{4, {1, 0}}})
        EXPECT_EQ(EnemyFactory::GetTargetVector(c.value), c.viewport) << c.value;
}

TEST_F(Factory, SpawnPointsLieOutsideTheViewOnTheRayFromTheScreenCentre) {
    MakeHero({0, 0, 0});
    // Tracking needs a hero, an enabled factory and one frame; only then does centerScreen hold
    // the point the spawn rays start from.
    factory().Enable();
    Frame();
    const engine::Vec3 centre = GroundCentre();
    ASSERT_LT(glm::distance(factory().centerScreen(), centre), 1e-4f);

    // The points are random, so the rule is tested on many of them.
    for (int i = 0; i < 300; ++i) {
        const engine::Vec3 point = factory().GetRandomSpawnPoint();
        EXPECT_NEAR(point.y, 0.f, 1e-4f);
        const engine::Vec3 viewport = camera->WorldToViewportPoint(point);
        // Points within this margin of the border count as outside, so rounding on the edge itself
        // does not fail the test.
        const float e = 1e-3f;
        const bool inside = viewport.x > e && viewport.x < 1 - e && viewport.y > e && viewport.y < 1 - e;
        EXPECT_FALSE(inside) << "viewport (" << viewport.x << ", " << viewport.y << ")";

        // Between the border and 35 from the centre (or between 35 and a farther border).
        engine::Vec3 border(0.f);
        const engine::Vec3 outward = glm::normalize(point - centre);
        // Where the ray leaves the view: step out until the viewport says so.
        float inner = 0.f;
        float outer = glm::distance(point, centre);
        // Bisection along the ray: inner stays inside the view and outer outside it, and the
        // conditional picks which of the two becomes mid. For a point 32 away the first try is 16;
        // if that is visible, the next is 24. Forty halvings use up the precision of a float.
        for (int step = 0; step < 40; ++step) {
            const float mid = (inner + outer) / 2;
            const engine::Vec3 v = camera->WorldToViewportPoint(centre + outward * mid);
            (v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 ? inner : outer) = mid;
        }
        border = centre + outward * inner;
        const float toBorder = glm::distance(border, centre);
        const float toPoint = glm::distance(point, centre);
        // Taking the smaller and the larger value covers both cases: a border at 20 allows
        // distances from 20 to 35, a border at 50 allows 35 to 50.
        EXPECT_GE(toPoint + 1e-2f, std::min(toBorder, EnemyFactory::MaxSpawnDistance));
        EXPECT_LE(toPoint - 1e-2f, std::max(toBorder, EnemyFactory::MaxSpawnDistance));
    }
}

TEST_F(Factory, WithoutAHeroTheScreenCentreIsNotRefreshed) {
    factory().Enable();
    Frames(2);
    EXPECT_EQ(factory().centerScreen(), engine::Vec3(0.f));
    engine::Transform& hero = MakeHero({0, 0, 0});
    Frame();
    const engine::Vec3 tracked = factory().centerScreen();
    EXPECT_LT(glm::distance(tracked, GroundCentre()), 1e-4f);

    // The hero's object is hidden and its flagged entity destroyed, so neither is left to be
    // tracked.
    hero.object().SetActive(false);
    world().DestroyEntity(world().Filter<ecs::Inc<Ecs::Flags::PlayerFlag>>().First());
    // Moving the camera shifts the real ground centre, so a refresh would show up as a changed
    // value.
    camera->transform().Translate({10, 0, 0});
    Frames(2);
    EXPECT_EQ(factory().centerScreen(), tracked) << "the last value stays";

    factory().Disable();
    MakeHero({0, 0, 0});
    Frames(2);
    EXPECT_EQ(factory().centerScreen(), tracked) << "no tracking once switched off";
}

TEST_F(Factory, CreatedEnemiesStandOnTheGroundAndAreListedInOrder) {
    Enemy::Unit& first = Spawn("Enemies/Walker", {1, 5, 2});
    // The heights 5 and -1 both end up as 0, while x and z are kept.
    Enemy::Unit& second = Spawn("Enemies/Chief", {3, -1, 4});
    EXPECT_EQ(first.transform().position(), engine::Vec3(1, 0, 2));
    EXPECT_EQ(second.transform().position(), engine::Vec3(3, 0, 4));
    EXPECT_EQ(factory().Units, (std::vector<Units::IPlayerTarget*>{&first, &second}));
    factory().RemoveEnemy(first);
    EXPECT_EQ(factory().Units, (std::vector<Units::IPlayerTarget*>{&second}));
}

TEST_F(Factory, TheNearestTargetGoesToTheEarlierOnATie) {
    EXPECT_EQ(factory().CheckNearestUnit({0, 0, 0}), nullptr);
    Enemy::Unit& far = Spawn("Enemies/Walker", {0, 0, 9});
    Enemy::Unit& tieA = Spawn("Enemies/Walker", {3, 0, 0});
    Enemy::Unit& tieB = Spawn("Enemies/Walker", {-3, 0, 0});
    // Both candidates are 3 away and only their order in the list decides. From (0, 0, 8) the far
    // one wins, being 1 away.
    EXPECT_EQ(factory().CheckNearestUnit({0, 0, 0}), &tieA);
    EXPECT_EQ(factory().CheckNearestUnit({0, 0, 8}), &far);
    (void)tieB;
}

TEST_F(Factory, TheChainQuerySkipsThePreviousTargetAndNeedsToBeNearEnough) {
    Enemy::Unit& only = Spawn("Enemies/Walker", {0, 0, 1});
    EXPECT_EQ(factory().CheckNearestUnit(100.f, {0, 0, 0}, &only), nullptr) << "only the previous target is left";
    Enemy::Unit& next = Spawn("Enemies/Walker", {0, 0, 3});
    EXPECT_EQ(factory().CheckNearestUnit(3.f, {0, 0, 0}, &only), nullptr) << "3 is not below 3";
    EXPECT_EQ(factory().CheckNearestUnit(3.1f, {0, 0, 0}, &only), &next);
    // With no previous target nothing is skipped, so the enemy at distance 1 beats the one at 3.
    EXPECT_EQ(factory().CheckNearestUnit(3.1f, {0, 0, 0}, nullptr), &only);
}

TEST_F(Factory, TheHoleQueryTakesOnlyActiveTargetsNearTheGround) {
    Enemy::Unit& flyer = Spawn("Enemies/Flyer", {0, 0, 1});  // flies at 2
    Enemy::Unit& hidden = Spawn("Enemies/Walker", {0, 0, 2});
    // The flyer is nearer, at 1 against 2, but is passed over for its height; once the walker is
    // hidden the answer is null, not the flyer.
    EXPECT_EQ(factory().CheckNearestUnitForHole({0, 0, 0}), &hidden);
    hidden.object().SetActive(false);
    EXPECT_EQ(factory().CheckNearestUnitForHole({0, 0, 0}), nullptr);
    Enemy::Unit& walker = Spawn("Enemies/Walker", {0, 0, 7});
    EXPECT_EQ(factory().CheckNearestUnitForHole({0, 0, 0}), &walker);
    (void)flyer;
}

TEST_F(Factory, TheBombKillsCreepsAndTakesAQuarterFromEveryoneElseWhilePaused) {
    // The walker's 500 health is more than the chief's 200, yet only the walker dies: the kill
    // does not depend on health. The chief drops by 50 to 150 and the boss by 250 to 750.
    Enemy::Unit& walker = Spawn("Enemies/Walker", {0, 0, 5}, 500);
    Enemy::Unit& flyer = Spawn("Enemies/Flyer", {2, 0, 5}, 50);
    Enemy::Unit& chief = Spawn("Enemies/Chief", {4, 0, 5}, 200);
    Boss::BossBehaviour& boss = MakeBoss(1000);
    engine::Time::SetScale(0.f);
    factory().BombedAllEnemies();
    EXPECT_EQ(factory().Units.size(), 4u) << "nothing leaves the list at once";
    // Time scale is still 0 during these frames, so the kills and the damage have to get through
    // without any game time passing.
    Frames(26);
    engine::Time::SetScale(1.f);

    EXPECT_FALSE(walker.object().activeSelf());
    EXPECT_FALSE(flyer.object().activeSelf());
    EXPECT_FLOAT_EQ(chief.GetEnemyHealth().Health.Value(), 150.f);
    EXPECT_FLOAT_EQ(boss.GetEnemyHealth().Health.Value(), 750.f);
    EXPECT_EQ(factory().Units, (std::vector<Units::IPlayerTarget*>{&chief, &boss}));
}

TEST_F(Factory, TheFreezeStunsAndMarksEveryEnemyButTheBoss) {
    Enemy::Unit& walker = Spawn("Enemies/Walker");
    Enemy::Unit& chief = Spawn("Enemies/Chief");
    Boss::BossBehaviour& boss = MakeBoss(1000);
    factory().FreezeAllEnemies();

    std::vector<ecs::Entity> targets;
    // The requests are read before a frame runs, while they are still waiting in the world.
    // Comparing the targets as a list also shows that there is one per enemy and none for the
    // boss.
    for (ecs::Entity request : world().Filter<ecs::Inc<Ecs::VFX::AddVFX>>()) {
        const auto& vfx = world().Get<Ecs::VFX::AddVFX>(request);
        EXPECT_EQ(vfx.FxType, FX::FXType::Freeze);
        EXPECT_FLOAT_EQ(vfx.Duration, EnemyFactory::FreezeSeconds);
        targets.push_back(vfx.Target);
    }
    EXPECT_EQ(targets, (std::vector<ecs::Entity>{EntityOf(walker), EntityOf(chief)}));
    for (Enemy::Unit* unit : {&walker, &chief})
        EXPECT_FLOAT_EQ(world().Get<Ecs::Abilities::Stun::AddStun>(EntityOf(*unit)).Duration, EnemyFactory::FreezeSeconds);
    // Has only looks, whereas Get can put the component on the entity and would spoil the check.
    EXPECT_FALSE(world().Has<Ecs::Abilities::Stun::AddStun>(BossEntity(boss)));
}

TEST_F(Factory, TheHeroChoiceReturnsEveryListedEnemyAndARunsEndHaltsEveryTarget) {
    Enemy::Unit& walker = Spawn("Enemies/Walker");
    Enemy::Unit& chief = Spawn("Enemies/Chief");
    Boss::BossBehaviour& boss = MakeBoss(1000);

    factory().Disable();
    EXPECT_FALSE(world().Has<Ecs::Flags::Active>(EntityOf(walker)));
    EXPECT_FALSE(world().Has<Ecs::Flags::Active>(EntityOf(chief)));
    EXPECT_FALSE(world().Has<Ecs::Flags::Active>(BossEntity(boss))) << "the boss halts too";
    EXPECT_TRUE(walker.object().activeSelf()) << "frozen where they stand until the hero choice";

    // Copied before Enable returns the walker to the pool, so the fate of this particular entity
    // can still be checked afterwards.
    const ecs::Entity walkerEntity = EntityOf(walker);
    factory().Enable();
    EXPECT_TRUE(factory().Units.empty());
    EXPECT_FALSE(walker.object().activeSelf());
    EXPECT_FALSE(chief.object().activeSelf());
    EXPECT_TRUE(boss.object().activeSelf()) << "the boss is only dropped";
    // The pool is back at its full size, so the walker was returned to it and not merely hidden.
    EXPECT_EQ(pool().Count(Prefab("Enemies/Walker")), EnemyPool::PoolSize);
    Frame();
    EXPECT_FALSE(world().IsAlive(walkerEntity));
}

}  // namespace
}  // namespace EnemyTests
