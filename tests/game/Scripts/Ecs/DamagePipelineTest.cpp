// The road of a hit through one frame run: requests summed into one hit with one roll, the
// floating number, the dealing, damage over time, and forces reaching the rigid bodies.
#include <algorithm>

#include "EcsFixture.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Components/Skills/Common/SkillRequests.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace EcsTests {
namespace {

using Ecs::Components::HealthComponent;
using Ecs::Components::DamageDealer::DamageComponent;
using Ecs::Components::DamageDealer::DamageDealer;
using Ecs::Components::Skills::Common::DotComponent;
using Ecs::Flags::Active;
using Ecs::Flags::EnemyFlag;
using Ecs::Flags::PlayerFlag;
using Ecs::Helper::Extension;
using Ecs::Movement::RigidbodyComponent;
using Ecs::Movement::TransformComponent;

using Shown = std::vector<std::pair<std::string, std::string>>;

// Sends hits and forces through whole frame runs and checks what comes out at the far end. Body
// and Mover build entities by hand, tests queue requests on them through Extension, and Frame
// consumes those requests. Damage is read from FakeHealth::taken and the floating numbers, forces
// from the rigid body's pending velocity change. Requests have to be queued before the Frame that
// should handle them, and several on one entity merge into one result.
class DamagePipeline : public EcsFixture {
protected:
    // A body at `position` with health, as an enemy or the hero is made.
    ecs::Entity Body(FakeHealth& health, engine::Vec3 position, bool enemy = true) {
        engine::SceneObject& object = engine::CreateObject(enemy ? "enemy" : "hero");
        object.transform().SetPosition(position);
        const ecs::Entity e = world().NewEntity();
        if (enemy) world().Get<EnemyFlag>(e);
        else world().Get<PlayerFlag>(e);
        world().Get<Active>(e);
        world().Get<TransformComponent>(e).Transform = &object.transform();
        world().Get<HealthComponent>(e).Damageable = health.handle();
        return e;
    }
};

// Each case sums 10 + 20 + 30 = 60. With flags false, false, true the last request asks for the
// roll and 120 is dealt; with true, true, false the last one declines and the sum stays 60,
// although two requests had asked.
TEST_F(DamagePipeline, HitsOfOneFrameAreOneSumWithOneRollTheLastRequestDecides) {
    struct Case {
        bool flags[3];
        float dealt;
        const char* look;
    };
    // Chance 100 %: every rolled hit is critical, here times 2.
    SetCritical(100, 2);
    for (const Case& c : {Case{{false, false, true}, 120, "Critical Damage Text"},
                          Case{{true, true, false}, 60, "Damage Text"}}) {
        FakeHealth health;
        const ecs::Entity enemy = Body(health, {3, 0, 4});
        Extension::AddDamage(enemy, 10, c.flags[0]);
        Extension::AddDamage(enemy, 20, c.flags[1]);
        Extension::AddDamage(enemy, 30, c.flags[2]);

        Frame();

        EXPECT_EQ(health.taken, std::vector<float>{c.dealt});
        const Shown shown = ShownNumbers();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, c.look);
        EXPECT_EQ(shown[0].second, std::to_string(static_cast<int>(c.dealt)));
        // Neither the request nor the hit made from it may outlive the frame, or the next run
        // would deal it again.
        EXPECT_FALSE(world().Has<DamageDealer>(enemy));
        EXPECT_FALSE(world().Has<DamageComponent>(enemy));
        world().DestroyEntity(enemy);
        // Both cases share one scene, and a number left over from the first would break the count
        // of one in the second.
        for (int i = 0; i < 60; ++i) Frame();  // let the number fade
    }
}

// Numbers start one unit above the body, so the body at (-4, 0, 2) shows its number at (-4, 1, 2).
// The text drops the fraction: 2.4 is shown as "2".
TEST_F(DamagePipeline, EveryDamagedBodyShowsOneNumberAboveItTheHeroIncluded) {
    FakeHealth a, b, heroHealth, untouched;
    const ecs::Entity first = Body(a, {1, 0, 0});
    const ecs::Entity second = Body(b, {-4, 0, 2});
    const ecs::Entity hero = Body(heroHealth, {0, 0, 0}, false);
    Body(untouched, {9, 0, 9});
    Extension::AddDamage(first, 7, false);
    Extension::AddDamage(second, 2.4f, false);
    Extension::AddDamage(hero, 5, false);

    Frame();

    std::vector<engine::FloatingNumber*> numbers;
    runtime.scene().FindAll(numbers);
    ASSERT_EQ(numbers.size(), 3u);
    std::vector<std::pair<engine::Vec3, std::string>> got;
    for (auto* n : numbers) {
        EXPECT_EQ(n->object().name(), "Damage Text");
        got.emplace_back(n->startPosition(), n->text());
    }
    for (const auto& want : std::vector<std::pair<engine::Vec3, std::string>>{
             {{1, 1, 0}, "7"}, {{-4, 1, 2}, "2"}, {{0, 1, 0}, "5"}}) {
        // Searched for instead of compared by index, since the order in which the scene yields the
        // numbers is not part of what is tested.
        EXPECT_NE(std::find(got.begin(), got.end(), want), got.end()) << want.second;
    }
    EXPECT_EQ(heroHealth.taken, std::vector<float>{5});
    EXPECT_TRUE(untouched.taken.empty());
}

TEST_F(DamagePipeline, HaltedBodiesTakeNothingAndTheirRequestsAreDropped) {
    SetCritical(100, 2);
    FakeHealth health;
    const ecs::Entity enemy = Body(health, {0, 0, 0});
    // Only Active is taken away; health and transform stay, so the flag alone decides whether the
    // hit counts.
    world().Del<Active>(enemy);
    Extension::AddDamage(enemy, 10, true);

    Frame();
    // Waking the body again exposes a request that was merely held back: had it survived the first
    // frame, the second would deal it.
    world().Get<Active>(enemy);
    Frame();

    EXPECT_TRUE(health.taken.empty());
    EXPECT_TRUE(ShownNumbers().empty());
}

// Without a HealthComponent nobody takes the hit, yet it must still be cleared. The second frame
// would spawn another number if it were not, and the count would be 2.
TEST_F(DamagePipeline, AHitOnSomethingWithoutHealthIsShownOnceAndGone) {
    engine::SceneObject& pickUp = engine::CreateObject("pick-up");
    const ecs::Entity entity = world().NewEntity();
    world().Get<Active>(entity);
    world().Get<TransformComponent>(entity).Transform = &pickUp.transform();
    Extension::AddDamage(entity, 3, false);

    Frame();
    EXPECT_FALSE(world().Has<DamageDealer>(entity));
    Frame();

    EXPECT_EQ(engine::FloatingNumbers::Shared().spawnCount(), 1);
}

TEST_F(DamagePipeline, DealingThatTearsTheWorldDownFinishesTheRun) {
    // As a boss death does: the game ends inside the dealing, halting and removing bodies.
    FakeHealth bossHealth, other, gone;
    // The boss is created and hit first, because the expectations need its callback to run before
    // the other two are dealt with.
    const ecs::Entity boss = Body(bossHealth, {0, 0, 0});
    const ecs::Entity minion = Body(other, {1, 0, 0});
    const ecs::Entity doomed = Body(gone, {2, 0, 0});
    // Runs in the middle of the dealing and changes the world in three ways: it marks the body
    // being dealt to, halts one that is still waiting, and destroys another outright. The dealing
    // has to carry on over all three.
    bossHealth.onDamage = [&](float) {
        world().Get<Ecs::Destroy::PreDestroyFlag>(boss);
        world().Del<Active>(minion);
        world().DestroyEntity(doomed);
    };
    for (ecs::Entity e : {boss, minion, doomed}) Extension::AddDamage(e, 4, false);

    Frame();

    EXPECT_EQ(bossHealth.taken, std::vector<float>{4});
    EXPECT_EQ(other.taken, std::vector<float>{4});  // its hit was already made
    EXPECT_TRUE(gone.taken.empty());
    // The flag set inside the callback is acted on in the same run, so the boss is gone by the end
    // of this frame.
    EXPECT_FALSE(world().IsAlive(boss));
    EXPECT_TRUE(world().IsAlive(minion));
}

TEST_F(DamagePipeline, DamageOverTimeTicksOnFramesUntilItsTimeIsUp) {
    SetCritical(100, 2);  // a tick alone is never rolled
    FakeHealth health;
    const ecs::Entity enemy = Body(health, {0, 0, 0});
    Extension::AddDot(enemy, 5, 1.25f, 0.5f);  // quarter-second frames: ticks at frames 1, 3, 5
    for (int i = 0; i < 10; ++i) Frame(0.25f);
    EXPECT_EQ(health.taken, (std::vector<float>{5, 5, 5}));
    EXPECT_FALSE(world().Has<DotComponent>(enemy));
    for (const auto& [look, text] : ShownNumbers()) EXPECT_EQ(look, "Damage Text");
}

TEST_F(DamagePipeline, DotShorterThanItsCooldownTicksOnceAndANewOneRestartsAtOnce) {
    FakeHealth health;
    const ecs::Entity enemy = Body(health, {0, 0, 0});
    Extension::AddDot(enemy, 3, 1, 2);
    for (int i = 0; i < 10; ++i) Frame(0.02f);
    EXPECT_EQ(health.taken, std::vector<float>{3});

    // Only 0.2 s have passed, so the first effect still has time left and its cooldown of 2 s is
    // far from over. The new request takes its place and ticks with its own 4 on the next frame.
    Extension::AddDot(enemy, 4, 1, 2);
    Frame(0.02f);
    EXPECT_EQ(health.taken, (std::vector<float>{3, 4}));
    // Sixty frames are 1.2 s: past the duration of 1 s but short of the 2 s cooldown, so the
    // effect ends without a second tick.
    for (int i = 0; i < 60; ++i) Frame(0.02f);
    EXPECT_EQ(health.taken, (std::vector<float>{3, 4}));
    EXPECT_FALSE(world().Has<DotComponent>(enemy));
}

// The tick is added before the roll, giving (5 + 10) * 2 = 30. Had the tick stayed outside the
// roll, the result would be 25, and it does not cancel the roll that the hit asked for.
TEST_F(DamagePipeline, DotTickJoinsAHitOfTheSameFrameAndItsRoll) {
    SetCritical(100, 2);
    FakeHealth health;
    const ecs::Entity enemy = Body(health, {0, 0, 0});
    Extension::AddDot(enemy, 5, 1, 10);
    Extension::AddDamage(enemy, 10, true);
    Frame();
    EXPECT_EQ(health.taken, std::vector<float>{30});
}

// Adds bodies that can be pushed. Mover gives them neither Active nor health, so these tests also
// show that forces reach a body without either.
class Forces : public DamagePipeline {
protected:
    // A dynamic body on the ground with its entity, as an enemy body is made.
    std::pair<ecs::Entity, physics::RigidBody*> Mover(engine::Vec3 position) {
        engine::SceneObject& object = engine::CreateObject("body");
        object.transform().SetPosition(position);
        physics::RigidBody& body = object.AddComponent<physics::RigidBody>();
        const ecs::Entity e = world().NewEntity();
        world().Get<EnemyFlag>(e);
        world().Get<TransformComponent>(e).Transform = &object.transform();
        world().Get<RigidbodyComponent>(e).Rigidbody = &body;
        return {e, &body};
    }
    // Compares by component with a small tolerance, since the forces come out of float arithmetic.
    static void ExpectNear(engine::Vec3 got, engine::Vec3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
};

// The pushes add up to (1, 0, 2). The first frame only leaves that sum pending on the body; it
// shows up as velocity after the second.
TEST_F(Forces, PushesOfAFrameReachTheBodyAsOneVelocityChange) {
    auto [enemy, body] = Mover({0, 0, 0});
    Extension::AddPush(enemy, {1, 0, 0});
    Extension::AddPush(enemy, {0, 0, 2});

    Frame();
    ExpectNear(body->pendingVelocityChange(), {1, 0, 2});
    Frame();
    ExpectNear(body->velocity(), {1, 0, 2});
}

TEST_F(Forces, ExplosionsPushAwayAndNegativeOnesPull) {
    struct Case {
        float strength;
        engine::Vec3 expected;  // body 2 units east of the centre, radius 4: half strength
    };
    // The strength fades linearly with distance: 6 * (1 - 2 / 4) = 3, away from the centre along
    // x. With -6 the same sum gives -3, towards the centre.
    for (const Case& c : {Case{6, {3, 0, 0}}, Case{-6, {-3, 0, 0}}}) {
        auto [enemy, body] = Mover({2, 0, 0});
        Extension::AddExplosion(enemy, c.strength, {0, 0, 0}, 4, 0);
        Frame();
        ExpectNear(body->pendingVelocityChange(), c.expected);
        world().DestroyEntity(enemy);
    }
}

// Covers two ways of having no body: the hero lacks the RigidbodyComponent altogether, while the
// enemy has one whose pointer is null. In both cases the requests must go, or they would pile up
// on the entity.
TEST_F(Forces, BodiesWithoutARigidBodyIgnoreForcesAndLoseTheRequests) {
    FakeHealth heroHealth;
    const ecs::Entity hero = Body(heroHealth, {0, 0, 0}, false);
    auto [enemy, body] = Mover({1, 0, 0});
    world().Get<RigidbodyComponent>(enemy).Rigidbody = nullptr;  // its body was destroyed
    for (ecs::Entity e : {hero, enemy}) {
        Extension::AddPush(e, {5, 0, 0});
        Extension::AddExplosion(e, 5, {0, 0, 0}, 3, 1);
    }
    Frame();
    ExpectNear(body->pendingVelocityChange(), {0, 0, 0});
    EXPECT_FALSE(world().Has<Ecs::Components::Skills::Common::PushComponent>(hero));
    EXPECT_FALSE(world().Has<Ecs::Components::Skills::Common::ExplosionComponent>(enemy));
}

}  // namespace
}  // namespace EcsTests
