// The enemy body: damage and its flash, death (target list, kill count, crystal by threshold,
// death particle, back to the pool), the bomb kill, the effects holder, the animator bridge,
// steering set-up and the spawn parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Particles.h"
#include "engine/Renderer.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Attack/Flags/AttackFlags.h"
#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/Movement/MovementThroughPlayer/MoveThroughPlayerComponent.h"
#include "Scripts/Ecs/Movement/MovementWithStopping/MoveAndStopNearPlayer.h"
#include "Scripts/Enemy/Attack/EnemyAttack.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Skills/Effect.h"
#include "game/Scripts/Enemy/EnemyWorld.h"

namespace EnemyTests {

// Effects that note their starts and stops in a shared log; a stubborn one never says it ended.
inline std::vector<std::string>& EffectLog() {
    // The log lives for the whole run of the test program, so lines written by one test stay until
    // someone clears them; the fixture's constructor does that.
    static std::vector<std::string> log;
    return log;
}

// A well-behaved effect: it raises EffectEnd when stopped, which is how the holder learns to drop
// it. The holder creates effects by class, so a test sets the tag afterwards, and before
// ApplyEffect, because StartEffect already writes it.
class BurnEffect : public Skills::Effect {
public:
    std::string tag;
    void StartEffect() override { EffectLog().push_back("start " + tag); }
    void StopEffect() override {
        EffectLog().push_back("stop " + tag);
        // Raised after the log entry, so whatever a listener starts in answer is logged behind
        // this stop.
        EffectEnd.Invoke();
    }
};

// Inherits the behaviour but has its own typeid. The holder tells effects apart by exact class, so
// a poison can sit beside a burn even though it derives from it.
class PoisonEffect : public BurnEffect {};

// StopEffect does not raise EffectEnd here, so the holder gets no signal and has to drop the entry
// by its own means.
class StubbornEffect : public Skills::Effect {
public:
    void StartEffect() override { EffectLog().push_back("start stubborn"); }
    void StopEffect() override { EffectLog().push_back("stop stubborn"); }
};

namespace {

using Infrastructure::ObjectPools::EnemyPool;

struct EnemyBody : EnemyWorld {
    // The log is static and outlives a fixture, so without this the exact comparisons below would
    // also see effects of earlier tests.
    EnemyBody() { EffectLog().clear(); }

    std::vector<Collectables::ExperienceCollectable*> CrystalsOut() {
        std::vector<Collectables::ExperienceCollectable*> crystals;
        runtime.scene().FindAll(crystals);  // active ones only
        return crystals;
    }
    std::vector<engine::ParticleSystem*> ParticlesOut() {
        std::vector<engine::ParticleSystem*> particles;
        runtime.scene().FindAll(particles);
        // The search returns whatever particle systems are active in the scene, so they are told
        // apart by object name: the death effect must keep the name "Death" to be counted.
        std::erase_if(particles, [](engine::ParticleSystem* p) { return p->object().name() != "Death"; });
        return particles;
    }
    bool Listed(Enemy::Unit& unit) {
        auto& units = factory().Units;
        // The target list is compared by IPlayerTarget address. With several bases that address
        // can differ from the one of the Unit itself, hence the cast.
        return std::find(units.begin(), units.end(), static_cast<Units::IPlayerTarget*>(&unit)) != units.end();
    }
    static engine::Color Emission(const engine::Renderer& renderer) {
        // Starts at -1, outside the usual colour range, so a colour that was not filled in cannot
        // pass for the hidden or highlight one.
        engine::Color color(-1.f);
        renderer.TryGetColor(Enemy::EnemyHealth::EmissionColor, color);
        return color;
    }
    std::vector<engine::Renderer*> Renderers(Enemy::Unit& unit) {
        std::vector<engine::Renderer*> renderers;
        // The walker's renderers sit on its children Model and Hat, not on its root, so the search
        // has to go down the hierarchy.
        unit.object().GetComponentsInChildren(renderers, true);
        return renderers;
    }
};

TEST_F(EnemyBody, DamageLowersHealthWithinZeroAndItsCurrentValue) {
    struct Case {
        float damage;
        float health;
    };
    // Each case gets its own spawn with 10 health. 10 - 15 would be -5 and is held at 0; damage of
    // -5 would give 15 and is held at 10, so negative damage does not heal above the current
    // value.
    for (const Case& c : {Case{3, 7}, Case{15, 0}, Case{10, 0}, Case{-5, 10}, Case{0, 10}}) {
        Enemy::Unit& unit = Spawn("Enemies/Walker", {0, 0, 5}, 10);
        unit.GetEnemyHealth().TakeDamage(c.damage);
        EXPECT_FLOAT_EQ(unit.GetEnemyHealth().Health.Value(), c.health) << c.damage;
    }
}

TEST_F(EnemyBody, AHitFlashesEveryRendererFromTheHighlightBackToHidden) {
    Enemy::Unit& unit = Spawn("Enemies/Walker");
    Enemy::EnemyHealth& health = unit.GetEnemyHealth();
    const auto renderers = Renderers(unit);
    // Stops the test on a wrong count, because the checks below index renderers 0 and 1 directly.
    ASSERT_EQ(renderers.size(), 2u);
    for (auto* renderer : renderers) EXPECT_EQ(Emission(*renderer), health.hide()) << "enabled hidden";

    health.TakeDamage(1);
    for (auto* renderer : renderers) EXPECT_EQ(Emission(*renderer), health.highlight());
    Frames(6);  // 0.12 s: on the way back
    const engine::Color mid = Emission(*renderers[0]);
    EXPECT_GT(mid.r, health.hide().r);
    EXPECT_LT(mid.r, health.highlight().r);
    // Together with the 6 frames before, this is 14 frames of 0.02 s, or 0.28 s since the hit.
    Frames(8);  // past 0.25 s
    for (auto* renderer : renderers) EXPECT_EQ(Emission(*renderer), health.hide());

    // A new hit restarts the flash from the highlight.
    health.TakeDamage(1);
    // Only 0.06 s in, so the first flash is still fading when the second hit lands. No frame runs
    // between that hit and the check: the highlight must be set inside TakeDamage.
    Frames(3);
    health.TakeDamage(1);
    EXPECT_EQ(Emission(*renderers[1]), health.highlight());
}

TEST_F(EnemyBody, AKillCountsLeavesTheCrystalOfItsAmountAndReturnsTheBody) {
    // Thresholds are authored 0 Small, 50 Big, 20 Mid: the last one below the amount wins.
    struct Case {
        float experience;
        const char* crystal;
    };
    const auto& kinds = runtime.resources().Load<Infrastructure::StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs);
    int kills = 0;
    // Traced in list order: 5 passes only the 0 threshold, so Small. 20 is not above 20, so still
    // Small. 30 passes 0 and 20, so Mid. 60 passes all three, but Mid stands after Big in the list
    // and wins, though 50 is the higher threshold.
    for (const Case& c : {Case{5, "Small"}, Case{20, "Small"}, Case{30, "Mid"}, Case{60, "Mid"}}) {
        Enemy::Unit& unit = Spawn("Enemies/Walker", {4, 0, 6}, 10, c.experience);
        // Noted while the unit is alive, so the flag check after the kill does not depend on what
        // the pooled body still holds.
        const ecs::Entity entity = EntityOf(unit);
        // 25 against 10 health kills in one hit. The checks that follow run without a frame in
        // between, so the whole death has to happen within this call.
        unit.GetEnemyHealth().TakeDamage(25);
        ++kills;

        EXPECT_FALSE(Listed(unit));
        EXPECT_FALSE(unit.object().activeSelf());
        // With the body back, the pool is at its full size again; a body lost or returned twice
        // would change the count.
        EXPECT_EQ(pool().Count(Prefab("Enemies/Walker")), EnemyPool::PoolSize);
        EXPECT_TRUE(world().Has<Ecs::Destroy::PreDestroyFlag>(entity));

        auto crystals = CrystalsOut();
        ASSERT_EQ(crystals.size(), static_cast<std::size_t>(kills));
        // Crystals of earlier cases are still lying about and the search order is not relied on,
        // so the loop looks for the matching one. The last crystal is only a fallback that lets
        // the checks below fail with readable values.
        Collectables::ExperienceCollectable* crystal = crystals.back();
        for (auto* out : crystals)
            if (out->CollectablePrefab->path == std::string("Crystals/") + c.crystal &&
                out->experienceAmount() == c.experience)
                crystal = out;
        EXPECT_EQ(crystal->CollectablePrefab->path, std::string("Crystals/") + c.crystal) << c.experience;
        EXPECT_FLOAT_EQ(crystal->experienceAmount(), c.experience);
        // The body died at height 0; the crystal, like the death particle, appears 0.1 above it.
        EXPECT_EQ(crystal->transform().position(), engine::Vec3(4, 0.1f, 6));
        EXPECT_EQ(crystal->collectablesSpawner(), pickUps);
    }
    auto particles = ParticlesOut();
    ASSERT_EQ(particles.size(), 4u);
    // Any of the four would do: the kills were all walkers at the same spot, so the order of the
    // search does not matter.
    EXPECT_EQ(particles[0]->transform().position(), engine::Vec3(4, 0.1f, 6));
    // Entry 0 of the prefab list is the walker, with red as its start and green as its end colour.
    EXPECT_EQ(particles[0]->startColor.min, kinds.EnemyPrefabsList[0].StartColor);
    EXPECT_EQ(particles[0]->startColor.max, kinds.EnemyPrefabsList[0].EndColor);

    EXPECT_EQ(Get<Infrastructure::Services::InGameStats::InGameStatsService>().EnemyDeathCount, kills);
}

TEST_F(EnemyBody, ADeadBodyDiesOnceAndLaterHitsChangeNothing) {
    Enemy::Unit& unit = Spawn("Enemies/Walker", {0, 0, 5}, 10);
    Enemy::EnemyHealth& health = unit.GetEnemyHealth();
    health.TakeDamage(1000);
    EXPECT_FLOAT_EQ(health.Health.Value(), 0.f);
    health.TakeDamage(5);
    health.TakeDamage(1000);
    // Two more hits followed the deadly one. Had either counted as a second death, there would be
    // another crystal and particle, and the body would have gone into the pool twice.
    EXPECT_EQ(CrystalsOut().size(), 1u);
    EXPECT_EQ(ParticlesOut().size(), 1u);
    EXPECT_EQ(pool().Count(Prefab("Enemies/Walker")), EnemyPool::PoolSize);
}

TEST_F(EnemyBody, ABombKillsACreepAndTakesAQuarterFromAMiniBossAfterHalfASecondOfRealTime) {
    // The large health shows that a creep loses everything to a bomb, however much it has, while
    // the mini-boss beside it loses only a share.
    Enemy::Unit& walker = Spawn("Enemies/Walker", {0, 0, 5}, 10000);
    Enemy::Unit& chief = Spawn("Enemies/Chief", {2, 0, 5}, 100);
    engine::Time::SetScale(0.f);  // a pause does not hold it back
    walker.GetBombed();
    chief.GetBombed();
    Frames(24);  // 0.48 s
    EXPECT_FLOAT_EQ(walker.GetEnemyHealth().Health.Value(), 10000.f);
    EXPECT_FLOAT_EQ(chief.GetEnemyHealth().Health.Value(), 100.f);
    // 26 frames make 0.52 s, just past the half second; the 24 before stopped at 0.48 s.
    Frames(2);
    EXPECT_FLOAT_EQ(walker.GetEnemyHealth().Health.Value(), 0.f);
    EXPECT_FALSE(walker.object().activeSelf()) << "dead and pooled";
    EXPECT_FLOAT_EQ(chief.GetEnemyHealth().Health.Value(), 75.f);

    chief.GetBombed();
    Frames(26);
    // The quarter is taken from the current health: 75 - 18.75 = 56.25. A quarter of the starting
    // 100 would have left 50.
    EXPECT_FLOAT_EQ(chief.GetEnemyHealth().Health.Value(), 56.25f);
    // The time scale is set through a static call, so it is put back for later tests. Failed
    // EXPECT checks do not leave the test, so this line is still reached.
    engine::Time::SetScale(1.f);
}

TEST_F(EnemyBody, SpawnParametersGoToHealthAttackSpeedAndExperience) {
    Enemy::Unit& unit = Spawn("Enemies/Walker", {0, 0, 5}, 42, 17);
    const ecs::Entity entity = EntityOf(unit);
    EXPECT_FLOAT_EQ(unit.GetEnemyHealth().Health.Value(), 42.f);
    EXPECT_FLOAT_EQ(unit.experience(), 17.f);
    // The speed of 4 here and the strength of 3 below are the fixed values Spawn fills in.
    EXPECT_FLOAT_EQ(world().Get<Ecs::Movement::SpeedComponent>(entity).Speed, 4.f);
    const auto& attack = world().Get<Ecs::Attack::AttackComponent>(entity);
    EXPECT_EQ(attack.EnemyAttack.get(), unit.GetComponent<Enemy::Attack::EnemyAttack>());
    // The range comes from the walker's asset, not from the spawn parameters.
    EXPECT_FLOAT_EQ(attack.AttackRange, 1.5f);
    EXPECT_FLOAT_EQ(attack.AttackStrength, 3.f);

    unit.StopMoving();
    EXPECT_FALSE(world().Has<Ecs::Flags::Active>(entity));
    EXPECT_TRUE(unit.object().activeSelf()) << "halted, not killed";
}

TEST_F(EnemyBody, ABodyThatDiedStunnedAndFlashingComesBackWithItsAnimatorRunningAndHidden) {
    const engine::Template& walker = Prefab("Enemies/Walker");
    Enemy::Unit& unit = Spawn("Enemies/Walker");
    auto* animator = unit.GetComponent<engine::Animator>();
    animator->SetSpeed(0.f);  // what a stun does
    unit.GetEnemyHealth().TakeDamage(1);
    // Kills during the flash, with no frame since the first hit, so the renderers are still lit
    // when the body goes to the pool.
    unit.GetEnemyHealth().TakeDamage(100);
    ASSERT_FALSE(unit.object().activeSelf());

    Enemy::Unit& again = pool().GetUnit(walker, {});
    // The checks below read the animator of the first body, so they mean something only if the
    // pool hands that same body out again.
    ASSERT_EQ(&again, &unit);
    EXPECT_FLOAT_EQ(animator->speed(), 1.f);
    for (auto* renderer : Renderers(again)) EXPECT_EQ(Emission(*renderer), again.GetEnemyHealth().hide());
}

TEST_F(EnemyBody, AFlyerAimsThroughTheHeroAtItsHeightAndStandsAtIt) {
    // The hero comes first: the target is read straight after Spawn, with no frame in between, so
    // it is worked out during spawning.
    MakeHero({3, 0, 1});
    Enemy::Unit& onTop = Spawn("Enemies/Flyer", {3, 0, 1});
    EXPECT_FLOAT_EQ(onTop.transform().position().y, 2.f) << "lifted to its flying height";
    auto& through = world().Get<Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent>(EntityOf(onTop));
    // Flyer and hero share x and z, so there is no sideways direction in which to extend the path
    // and the target stays on the hero.
    EXPECT_EQ(through.TargetPosition, engine::Vec3(3, 2, 1)) << "the hero's x and z at flying height";
    EXPECT_FLOAT_EQ(through.Height, 2.f);
    EXPECT_FLOAT_EQ(through.MaxDistanceFromTarget, 5.f);
    EXPECT_TRUE(world().Has<Ecs::Movement::Flags::RotateTowardTarget>(EntityOf(onTop)));
    EXPECT_FALSE(world().Has<Ecs::Movement::MoveToPlayer>(EntityOf(onTop)));

    Enemy::Unit& away = Spawn("Enemies/Flyer", {3, 0, -9});
    const engine::Vec3 target =
        world().Get<Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent>(EntityOf(away)).TargetPosition;
    // From 2 up at z = -9 toward the hero: the unit vector has a small upward tilt, so the
    // point lies a little less than 5 beyond the hero.
    EXPECT_NEAR(target.x, 3.f, 1e-4f);
    // Height is set to exactly 2 whatever the tilt of the direction; only x and z follow it.
    EXPECT_EQ(target.y, 2.f);
    // The gap is 10 along z and 2 in height, so its length is the root of 104, about 10.198. Of
    // the 5 units, 5 * 10 / 10.198 = 4.903 go along z, which puts the target at about 5.903.
    EXPECT_NEAR(target.z, 1.f + 5.f * 10.f / std::sqrt(104.f), 1e-4f);

    // Its attack sits on a child and still writes the entity.
    EXPECT_FLOAT_EQ(world().Get<Ecs::Attack::AttackComponent>(EntityOf(away)).AttackRange, 2.5f);
}

TEST_F(EnemyBody, AMiniBossStopsAtItsDistance) {
    Enemy::Unit& chief = Spawn("Enemies/Chief");
    const ecs::Entity entity = EntityOf(chief);
    EXPECT_FLOAT_EQ(world().Get<Ecs::Movement::MovementWithStopping::MoveAndStopNearPlayer>(entity).DistanceToStop, 4.f);
    // The chief's rotation type 0 gives this flag, where the flyer's type 1 gives
    // RotateTowardTarget.
    EXPECT_TRUE(world().Has<Ecs::Movement::Flags::RotateTowardPlayer>(entity));
}

TEST_F(EnemyBody, TheAttackTriggerHoldsTheBodyForTwoSecondsAtMostAndTheClipEventsReachTheEntity) {
    Enemy::Unit& unit = Spawn("Enemies/Walker");
    const ecs::Entity entity = EntityOf(unit);
    auto& animations = *unit.GetComponent<Enemy::EnemyAnimations>();
    auto& animator = *unit.GetComponent<engine::Animator>();

    unit.GetComponent<Enemy::Attack::EnemyAttack>()->StartAttack();
    EXPECT_TRUE(world().Has<Ecs::Attack::InAttackState>(entity));
    EXPECT_FALSE(world().Has<Ecs::Flags::Movable>(entity));
    EXPECT_EQ(animator.TriggerCount(Enemy::EnemyAnimations::Attack), 1);
    // 99 frames are 1.98 s, still inside the hold; the 2 after them make 2.02 s.
    Frames(99);
    EXPECT_TRUE(world().Has<Ecs::Attack::InAttackState>(entity));
    Frames(2);
    EXPECT_FALSE(world().Has<Ecs::Attack::InAttackState>(entity)) << "the fallback after 2 s";

    // The events are raised by hand in place of a playing clip, so each one's effect on the entity
    // can be checked alone.
    animator.RaiseEvent("DealDamage");
    EXPECT_TRUE(world().Has<Ecs::Attack::Flags::AttackEndState>(entity));
    animator.RaiseEvent("AttackEnded");
    EXPECT_TRUE(world().Has<Ecs::Attack::Flags::DistanceAttackEnd>(entity));
    // Called for its side effect: it puts the attack state back on the entity, which lost it to
    // the fallback, so that HitEnd has something to clear.
    world().Get<Ecs::Attack::InAttackState>(entity);
    animator.RaiseEvent("HitEnd");
    EXPECT_FALSE(world().Has<Ecs::Attack::InAttackState>(entity));

    animations.DoJump(0.5f);
    EXPECT_EQ(animator.TriggerCount(Enemy::EnemyAnimations::Jump), 1);
    EXPECT_FALSE(world().Has<Ecs::Flags::Movable>(entity));
    // 0.52 s, just past the 0.5 s asked for the jump.
    Frames(26);
    // Asked back; the combat world may already have given it.
    EXPECT_TRUE(world().Has<Ecs::Movement::Flags::RevertMovable>(entity) || world().Has<Ecs::Flags::Movable>(entity));
}

TEST_F(EnemyBody, AnEffectOfAClassAlreadyOnTheEnemyReplacesItAfterStoppingIt) {
    Enemy::Unit& unit = Spawn("Enemies/Walker");
    auto& holder = *unit.GetComponent<Enemy::EffectsHolder>();
    BurnEffect& first = holder.CreateEffect<BurnEffect>();
    first.tag = "first";
    EXPECT_EQ(first.object().name(), "BurnEffect");
    EXPECT_EQ(first.transform().parent(), &unit.transform());
    EXPECT_EQ(first.EnemyObject.get(), &unit.object());
    EXPECT_EQ(first.EnemyTransform.get(), &unit.transform());
    EXPECT_EQ(first.EnemyHealth.get(), &unit.GetEnemyHealth());
    EXPECT_NE(first.EnemyRigidbody.get(), nullptr);
    EXPECT_EQ(first.Entity(), EntityOf(unit));
    holder.ApplyEffect(first);

    // Taken while the first effect is alive. Its object is destroyed later, and a handle then
    // reads as null where a plain reference would dangle.
    engine::Handle<engine::SceneObject> firstObject(&first.object());
    BurnEffect& second = holder.CreateEffect<BurnEffect>();
    second.tag = "second";
    PoisonEffect& other = holder.CreateEffect<PoisonEffect>();
    other.tag = "poison";
    holder.ApplyEffect(second);
    holder.ApplyEffect(other);
    // The old burn stops before the new one starts, and the poison's arrival stops nothing.
    EXPECT_EQ(EffectLog(), (std::vector<std::string>{"start first", "stop first", "start second", "start poison"}));
    EXPECT_EQ(holder.EffectCount(), 2u);
    // Destruction is checked only after a frame has passed, not right after the effect was
    // stopped.
    Frame();
    EXPECT_EQ(firstObject.get(), nullptr) << "the stopped effect is destroyed";

    // Ending by itself unregisters it.
    second.StopEffect();
    EXPECT_FALSE(holder.HasEffect(typeid(BurnEffect)));
    holder.RemoveEffect<PoisonEffect>();
    EXPECT_EQ(holder.EffectCount(), 0u);
}

TEST_F(EnemyBody, AnEffectTheBodyRefusesIsNeitherStartedNorLeftOnTheBody) {
    Enemy::Unit& unit = Spawn("Enemies/Walker");
    auto& holder = *unit.GetComponent<Enemy::EffectsHolder>();
    // Refusal is decided in ApplyEffect: CreateEffect still builds the object, which then has to
    // be cleared away.
    holder.ShouldCollectEffects = false;
    BurnEffect& refused = holder.CreateEffect<BurnEffect>();
    engine::Handle<engine::SceneObject> object(&refused.object());
    holder.ApplyEffect(refused);
    // Neither a start nor a stop: an effect that never ran must not be stopped either.
    EXPECT_TRUE(EffectLog().empty());
    EXPECT_EQ(holder.EffectCount(), 0u);
    Frame();
    EXPECT_EQ(object.get(), nullptr);
}

TEST_F(EnemyBody, CleaningStopsEveryEffectEvenOneThatNeverSaysItEnded) {
    Enemy::Unit& unit = Spawn("Enemies/Walker");
    auto& holder = *unit.GetComponent<Enemy::EffectsHolder>();
    BurnEffect& burn = holder.CreateEffect<BurnEffect>();
    burn.tag = "burn";
    holder.ApplyEffect(burn);
    holder.ApplyEffect(holder.CreateEffect<StubbornEffect>());
    // The burn raises EffectEnd from inside its stop, so its entry can go while the holder is
    // still cleaning; the stubborn one sends nothing and must be dropped directly.
    holder.Clean();
    EXPECT_EQ(EffectLog(), (std::vector<std::string>{"start burn", "start stubborn", "stop burn", "stop stubborn"}));
    EXPECT_EQ(holder.EffectCount(), 0u);

    // A death cleans the body too.
    PoisonEffect& poison = holder.CreateEffect<PoisonEffect>();
    poison.tag = "poison";
    holder.ApplyEffect(poison);
    // 100 against 10 health kills the body. The poison was applied after Clean, which also shows
    // that a cleaned holder takes new effects.
    unit.GetEnemyHealth().TakeDamage(100);
    EXPECT_EQ(EffectLog().back(), "stop poison");
    EXPECT_EQ(holder.EffectCount(), 0u);
}

}  // namespace
}  // namespace EnemyTests
