// The object pools: filling, handing out from the top (or the front), growth when empty, the
// missing-key error, double returns in debug builds, and enemy bodies with a new entity per use.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Particles.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Ecs/Animator/AnimatorComponents.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/Rotation/RotationComponent.h"
#include "Scripts/Ecs/VFX/VFXComponents.h"
#include "Scripts/FX/SimpleEffect.h"
#include "Scripts/Infrastructure/ObjectPools/PoolError.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "game/Scripts/Enemy/EnemyWorld.h"

namespace EnemyTests {
namespace {

using Infrastructure::ObjectPools::DoubleReturnError;
using Infrastructure::ObjectPools::EffectsPool;
using Infrastructure::ObjectPools::EnemyPool;
using Infrastructure::ObjectPools::ExperiencePool;
using Infrastructure::ObjectPools::FXPool;
using Infrastructure::ObjectPools::PoolError;

// Runs the call and returns the text of its exception, or an empty string if nothing was thrown. A
// call that wrongly succeeds therefore fails the comparison with the expected message.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

using Pools = EnemyWorld;

TEST_F(Pools, EveryEffectKindHoldsMaxSizeStoppedEffectsAndGrowsByOneWhenEmpty) {
    FXPool& fx = Get<FXPool>();
    for (FX::FXType type : {FX::FXType::Stun, FX::FXType::Freeze}) EXPECT_EQ(fx.Count(type), 3);

    std::vector<FX::IEffect*> taken;
    // The pool starts with three effects of the kind, so the fourth Get has to make one. That one
    // is handed straight out, which is why the count is 0 afterwards.
    for (int i = 0; i < 4; ++i) taken.push_back(&fx.Get(FX::FXType::Freeze));
    EXPECT_EQ(fx.Count(FX::FXType::Freeze), 0);
    // A set drops repeated addresses, so a size of 4 means that no effect was handed out twice.
    EXPECT_EQ(std::set<FX::IEffect*>(taken.begin(), taken.end()).size(), 4u) << "the fourth is a new effect";
    auto* effect = dynamic_cast<FX::SimpleEffect*>(taken[0]);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->particleSystem()->isPlaying()) << "handed out stopped; showing it plays it";

    // Two are returned in a known order, and the next Get must yield the later one. This kind of
    // pool works as a stack.
    fx.Return(*taken[1], FX::FXType::Freeze);
    fx.Return(*taken[3], FX::FXType::Freeze);
    EXPECT_EQ(&fx.Get(FX::FXType::Freeze), taken[3]) << "last returned, first handed out";
}

TEST_F(Pools, AKeyOutsideThePrefabsIsTheMissingTypeError) {
    FX::FXContainer stunOnly;
    // Copies only the first dictionary entry, the stun effect, so that this separate pool has no
    // stack for Freeze.
    stunOnly.FXDictionary = {Get<FX::FXContainer>().FXDictionary.at(0)};
    FXPool fx(Get<Infrastructure::StaticData::SpawnProperties>(), stunOnly);
    FX::IEffect& stun = fx.Get(FX::FXType::Stun);

    EXPECT_THROW(fx.Get(FX::FXType::Freeze), PoolError);
    EXPECT_EQ(ErrorOf([&] { fx.Get(FX::FXType::Freeze); }), "Pool doesn't contain type Freeze");
    // A real effect is returned under the wrong kind, so the error can only come from the missing
    // key.
    EXPECT_EQ(ErrorOf([&] { fx.Return(stun, FX::FXType::Freeze); }), "Pool doesn't contain type Freeze");

    const engine::Template& crystal = Prefab("Crystals/Small");
    // The enemy pool is asked for a crystal. Templates have no enum name, so the message shows the
    // template's path.
    EXPECT_EQ(ErrorOf([&] { pool().GetUnit(crystal, {}); }), "Pool doesn't contain type Crystals/Small");
    EXPECT_EQ(ErrorOf([&] { Get<ExperiencePool>().GetEffect(Prefab("Enemies/Walker"), {}); }),
              "Pool doesn't contain type Enemies/Walker");
}

TEST_F(Pools, ReturningAnObjectTwiceIsAnErrorInDebugBuilds) {
    if (!Infrastructure::ObjectPools::kCheckReturns) GTEST_SKIP() << "checked in debug builds only";
    FXPool& fx = Get<FXPool>();
    FX::IEffect& effect = fx.Get(FX::FXType::Stun);
    fx.Return(effect, FX::FXType::Stun);
    EXPECT_THROW(fx.Return(effect, FX::FXType::Stun), DoubleReturnError);
    // The refused return added nothing: the count is the original 3, not 4.
    EXPECT_EQ(fx.Count(FX::FXType::Stun), 3);

    Enemy::Unit& unit = Spawn("Enemies/Walker");
    // The body still knows its template after going back, so the second call uses the same key and
    // fails for the double return, not for a missing type.
    pool().ReturnToPool(unit, unit.EnemyPrefab);
    EXPECT_THROW(pool().ReturnToPool(unit, unit.EnemyPrefab), DoubleReturnError);

    auto& crystals = Get<ExperiencePool>();
    auto& crystal = crystals.GetEffect(Prefab("Crystals/Mid"), {});
    crystals.Return(crystal);
    EXPECT_THROW(crystals.Return(crystal), DoubleReturnError);
}

TEST_F(Pools, EveryEnemyKindHasTwoHundredSwitchedOffBodiesKeyedByTheirTemplate) {
    for (const char* kind : {"Enemies/Walker", "Enemies/Chief", "Enemies/Flyer"}) {
        const engine::Template& prefab = Prefab(kind);
        EXPECT_EQ(pool().Count(prefab), EnemyPool::PoolSize) << kind;
    }
    std::vector<Enemy::Unit*> units;
    runtime.scene().FindAll(units, true);
    // The search includes switched-off objects. Three kinds of 200 give 600, so no further bodies
    // may exist in the scene.
    ASSERT_EQ(units.size(), 3u * EnemyPool::PoolSize);
    for (Enemy::Unit* unit : units) {
        EXPECT_FALSE(unit->object().activeSelf());
        ASSERT_NE(unit->EnemyPrefab, nullptr);
        // Ties each body to the right key through its name: a body called Walker must carry the
        // template Enemies/Walker.
        EXPECT_EQ(unit->EnemyPrefab->path, "Enemies/" + unit->object().name());
    }
}

TEST_F(Pools, ABodyTakenFromAnEmptyStackIsOneOfTwentyMore) {
    const engine::Template& flyer = Prefab("Enemies/Flyer");
    // Drains the stack. The bodies are not given back, so the next request finds it empty.
    for (int i = 0; i < EnemyPool::PoolSize; ++i) pool().GetUnit(flyer, {});
    EXPECT_EQ(pool().Count(flyer), 0);
    Enemy::Unit& unit = pool().GetUnit(flyer, {1, 0, 2});
    // The refill adds 20 bodies and the request takes one of them, leaving 19.
    EXPECT_EQ(pool().Count(flyer), EnemyPool::RefillSize - 1);
    EXPECT_TRUE(unit.object().activeInHierarchy());
    EXPECT_EQ(unit.EnemyPrefab, &flyer);
}

TEST_F(Pools, ATakenBodyGetsTheEnemyEntityAndItsPartsAddTheirs) {
    Enemy::Unit& walker = pool().GetUnit(Prefab("Enemies/Walker"), {3, 0, 4});
    const ecs::Entity entity = EntityOf(walker);
    ASSERT_TRUE(world().IsAlive(entity));
    // Exact equality works because no frame has run since the body was placed, so nothing has
    // moved it yet.
    EXPECT_EQ(walker.transform().position(), engine::Vec3(3, 0, 4));
    EXPECT_TRUE(world().Has<Ecs::Flags::EnemyFlag>(entity));
    EXPECT_TRUE(world().Has<Ecs::VFX::VFXHolder>(entity));
    EXPECT_TRUE(world().Get<Ecs::VFX::VFXHolder>(entity).Effects.empty());
    EXPECT_TRUE(world().Has<Ecs::Flags::EnemyType::EnemyTypeCreep>(entity));
    EXPECT_EQ(world().Get<Ecs::Movement::TransformComponent>(entity).Transform.get(), &walker.transform());
    EXPECT_NE(world().Get<Ecs::Movement::RigidbodyComponent>(entity).Rigidbody.get(), nullptr);
    EXPECT_EQ(world().Get<Ecs::Components::HealthComponent>(entity).Damageable.get(), &walker.GetEnemyHealth());
    EXPECT_TRUE(world().Has<Ecs::Flags::Active>(entity));
    EXPECT_TRUE(world().Has<Ecs::Flags::Movable>(entity));
    EXPECT_TRUE(world().Has<Ecs::Movement::MoveToPlayer>(entity));
    EXPECT_TRUE(world().Has<Ecs::Movement::Flags::RotateTowardPlayer>(entity));
    EXPECT_NE(world().Get<Ecs::Animator::AnimatorContainer>(entity).Animator.get(), nullptr);

    // Only creeps can be stunned, pushed and pulled by the hero's skills.
    Enemy::Unit& chief = pool().GetUnit(Prefab("Enemies/Chief"), {});
    EXPECT_TRUE(world().Has<Ecs::Flags::EnemyFlag>(EntityOf(chief)));
    EXPECT_FALSE(world().Has<Ecs::Flags::EnemyType::EnemyTypeCreep>(EntityOf(chief)));
    EXPECT_FALSE(world().Has<Ecs::Animator::AnimatorContainer>(EntityOf(chief))) << "no animator to drive";
}

TEST_F(Pools, AReusedBodyGetsANewEntityAndTheOldOneIsTornDown) {
    const engine::Template& walker = Prefab("Enemies/Walker");
    Enemy::Unit& unit = pool().GetUnit(walker, {});
    const ecs::Entity first = EntityOf(unit);
    pool().ReturnToPool(unit, unit.EnemyPrefab);
    EXPECT_FALSE(unit.object().activeSelf());
    // The old entity is only marked here and is removed when the next frame runs. Until then it
    // exists beside the new one, so a body's entity must be read again after each GetUnit.
    EXPECT_TRUE(world().Has<Ecs::Destroy::PreDestroyFlag>(first));
    EXPECT_EQ(pool().Count(walker), EnemyPool::PoolSize);

    Enemy::Unit& again = pool().GetUnit(walker, {});
    EXPECT_EQ(&again, &unit) << "returned to the top of its stack";
    const ecs::Entity second = EntityOf(again);
    EXPECT_NE(second, first);
    // This frame carries out the pending teardown. It must take the first entity only, although
    // both belonged to the same body.
    Frame();
    EXPECT_FALSE(world().IsAlive(first));
    EXPECT_TRUE(world().IsAlive(second));
    EXPECT_TRUE(world().Has<Ecs::Flags::Active>(second));
}

TEST_F(Pools, CrystalsComeFromTheFrontSpinOnTheirLayerAndGoBackToTheBack) {
    auto& crystals = Get<ExperiencePool>();
    const engine::Template& small = Prefab("Crystals/Small");
    EXPECT_EQ(crystals.Count(small), 1000);

    auto& first = crystals.GetEffect(small, {1, 0.1f, 2});
    auto& second = crystals.GetEffect(small, {3, 0.1f, 4});
    EXPECT_NE(&first, &second);
    EXPECT_EQ(crystals.Count(small), 998);
    for (auto* crystal : {&first, &second}) {
        EXPECT_TRUE(crystal->object().activeInHierarchy());
        EXPECT_EQ(crystal->object().layer(), ExperiencePool::CollectableLayer);
        EXPECT_EQ(crystal->CollectablePrefab, &small);
        // Each crystal carries its pool and its template, which is why Return needs no key, unlike
        // the enemy and effect pools.
        EXPECT_EQ(crystal->ExperiencePool, &crystals);
        EXPECT_TRUE(world().Has<Ecs::Flags::Active>(crystal->Entity));
        EXPECT_EQ(world().Get<Ecs::Rotation::RotationComponent>(crystal->Entity).RotationSpeed,
                  engine::Vec3(0, 200, 0));
        EXPECT_EQ(world().Get<Ecs::Movement::TransformComponent>(crystal->Entity).Transform.get(),
                  &crystal->transform());
    }
    EXPECT_EQ(second.transform().position(), engine::Vec3(3, 0.1f, 4));

    crystals.Return(first);
    EXPECT_FALSE(first.object().activeSelf());
    // Unlike an enemy body, a crystal keeps its entity while pooled and only loses the Active
    // flag.
    EXPECT_FALSE(world().Has<Ecs::Flags::Active>(first.Entity));
    EXPECT_TRUE(world().IsAlive(first.Entity)) << "it keeps its spin for the next time";
    EXPECT_EQ(crystals.Count(small), 999);
    // With 999 crystals in the queue, the one just returned is last in line, so the front yields a
    // different one.
    EXPECT_NE(&crystals.GetEffect(small, {}), &first) << "queued at the back";
}

TEST_F(Pools, AnEmptyCrystalQueueGetsTenMore) {
    auto& crystals = Get<ExperiencePool>();
    const engine::Template& big = Prefab("Crystals/Big");
    // Takes all 1000 crystals. The next request refills the queue with 10 and hands one out,
    // leaving 9.
    for (int i = 0; i < 1000; ++i) crystals.GetEffect(big, {});
    EXPECT_EQ(crystals.Count(big), 0);
    crystals.GetEffect(big, {});
    EXPECT_EQ(crystals.Count(big), ExperiencePool::RefillSize - 1);
}

TEST_F(Pools, TheDeathParticleRingReusesItsOldestSystemTintedForTheKind) {
    EffectsPool ring;
    // A ring of its own with just two systems, so the third request already has to wrap around.
    ring.CreatePoolFor(Prefab("FX/Death"), 2);
    const auto& kinds = runtime.resources().Load<Infrastructure::StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs);

    engine::SceneObject& first = ring.GetEffect(kinds.EnemyPrefabsList[0]);
    engine::SceneObject& second = ring.GetEffect(kinds.EnemyPrefabsList[1]);
    EXPECT_NE(&first, &second);
    // Bound to the first system and kept on purpose: after the third request the same reference
    // must show the new colours and a restarted clock.
    auto& particles = *first.GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_TRUE(particles.startColor.twoColors);
    EXPECT_EQ(particles.startColor.min, kinds.EnemyPrefabsList[0].StartColor);
    EXPECT_EQ(particles.startColor.max, kinds.EnemyPrefabsList[0].EndColor);

    // Lets the first system play for a while. Otherwise its time would be near zero anyway and the
    // restart check would prove nothing.
    Frames(2);
    EXPECT_EQ(&ring.GetEffect(kinds.EnemyPrefabsList[2]), &first) << "the third death reuses the first system";
    EXPECT_EQ(particles.startColor.min, kinds.EnemyPrefabsList[2].StartColor);
    EXPECT_LT(particles.time(), 0.01f) << "a system still playing starts over";
    // Handing a system out does not take it from the ring, so the count stays at 2 and nothing has
    // to be returned.
    EXPECT_EQ(ring.Count(), 2);
}

}  // namespace
}  // namespace EnemyTests
