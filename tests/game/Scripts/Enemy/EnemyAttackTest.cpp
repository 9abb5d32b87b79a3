// Enemy attacks on the hero: every shipped kind lands its damage at its clip's DealDamage event
// and not before, the 2 s fallback of a clip without events, the shot and the grenade hitting a
// hero who stands and missing one who walks away, and a stunned enemy's swing waiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/ui/Ui.h"
#include "physics/Collider.h"
#include "physics/Layers.h"
#include "physics/World.h"

#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/Attack/EnemyAttack.h"
#include "Scripts/Enemy/Attack/EnemyDroneBullet.h"
#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Player/AttackCollector.h"
#include "Scripts/Projectilles/EffectProjectile.h"
#include "game/Scripts/Enemy/EnemyWorld.h"

namespace EnemyTests {
namespace {

// The hero's health as the attacks reach it: through the hero's entity or a hit on its collider.
class RecordingHealth : public engine::Component, public Interfaces::IDamageable {
public:
    void TakeDamage(float damage) override { taken.push_back({damage, engine::Time::Now()}); }
    struct Hit {
        float damage;
        double at;
    };
    std::vector<Hit> taken;
};

const char* const kShippedKinds[] = {"Enemies/Zombie", "Enemies/Runner", "Enemies/Brute", "Enemies/Spitter",
                                     "Enemies/Bat",    "Enemies/Ogre",   "Enemies/Bomber"};

// The test kinds and the shipped ones, with the shipped physics layers.
class Attacks : public EnemyAssets {
protected:
    Attacks() {
        for (const char* path : {"Enemies/Animators/Melee", "Enemies/Animators/Heavy", "Enemies/Animators/Ranged",
                                 "Enemies/Grenade", "Physics/Layers", AssetPath::VFXTextContainer,
                                 "VFXText/Damage Text", "VFXText/Critical Damage Text", "VFXText/Heal Text"})
            assets.CopyShipped(path);
        engine::ui::RegisterUiComponents();  // the floating numbers over the hero
        std::string list = R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [
            {"Health": 10, "Experience": 5, "Prefab": "Enemies/Walker", "StartColor": "#FF0000", "EndColor": "#00FF00"})";
        for (const char* kind : kShippedKinds) {
            assets.CopyShipped(kind);
            list += std::string(R"(, {"Health": 10, "Prefab": ")") + kind +
                    R"(", "Experience": 5, "StartColor": "#FF0000", "EndColor": "#00FF00"})";
        }
        assets.Write(AssetPath::EnemyPrefabs, list + "]}");
        physics::World::Of(runtime).SetLayers(runtime.resources().Load<physics::Layers>("Physics/Layers"));
        Start();
        MakeHero({0, 0, 0});
    }

    // The hero as the game makes it, for what attacks need of it: its layer, its collider, its
    // health on the body and the entity, the point attacks aim at.
    void MakeHero(engine::Vec3 at) {
        engine::SceneObject& hero = engine::CreateObject("Hero");
        hero.SetLayer(9);
        hero.transform().SetPosition(at);
        auto& capsule = hero.AddComponent<physics::CapsuleCollider>();
        capsule.SetRadius(0.45f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        health = &hero.AddComponent<RecordingHealth>();
        engine::SceneObject& collector = engine::CreateObject("AttackCollector");
        collector.transform().SetParent(&hero.transform(), false);
        collector.transform().SetLocalPosition({0, 0.99f, 0});
        collector.AddComponent<Player::AttackCollector>();
        heroBody = &hero.transform();
        heroEntity = testsupport::MarkHero(hero.transform());
        world().Get<Ecs::Flags::Active>(heroEntity);
        world().Get<Ecs::Components::HealthComponent>(heroEntity).Damageable =
            engine::Handle<Interfaces::IDamageable>(health, health->life());
    }

    Enemy::Unit& Spawn(const std::string& kind, engine::Vec3 at, float damage = 3) {
        Infrastructure::Services::Spawn::SpawnEnemyParametres parametres;
        parametres.Prefab = &Prefab(kind);
        parametres.Health = 1000;
        parametres.Damage = damage;
        parametres.Speed = 3;
        return factory().CreateEnemy(parametres, at);
    }
    // `distance` ahead of the hero.
    Enemy::Unit& SpawnAt(const std::string& kind, float distance, float damage = 3) {
        return Spawn(kind, heroBody->position() + engine::Vec3(0, 0, distance), damage);
    }
    ecs::Entity EntityOf(Enemy::Unit& unit) { return unit.EntityHolder->EcsEntity; }

    // Game time until the hero is first hurt, or -1 within `seconds`.
    double FirstHitWithin(double seconds) {
        const double start = engine::Time::Now();
        while (health->taken.empty() && engine::Time::Now() - start < seconds) Frame();
        return health->taken.empty() ? -1 : health->taken.front().at - start;
    }

    // The clip time of DealDamage in the state the "Attack" trigger leads to.
    float DealDamageTime(const std::string& controller) {
        const engine::Json& graph = runtime.resources().LoadJson(controller);
        std::string attackState;
        for (const auto& state : graph["states"])
            for (const auto& transition : state.value("transitions", engine::Json::array()))
                for (const auto& condition : transition.value("conditions", engine::Json::array()))
                    if (condition["parameter"] == "Attack") attackState = transition["to"];
        for (const auto& state : graph["states"])
            if (state["name"] == attackState)
                for (const auto& event : state["events"])
                    if (event["name"] == "DealDamage") return event["time"].get<float>();
        ADD_FAILURE() << controller << " has no DealDamage in its attack clip";
        return 0;
    }
    std::string ControllerOf(const std::string& kind) {
        for (const auto& component : runtime.resources().LoadJson(kind)["components"])
            if (component["type"] == "Animator") return component["controller"];
        return "";
    }

    RecordingHealth* health = nullptr;
    engine::Transform* heroBody = nullptr;
    ecs::Entity heroEntity;
};

struct MeleeKind {
    const char* kind;
    float distance;
};

class MeleeAttacks : public Attacks, public ::testing::WithParamInterface<MeleeKind> {};

TEST_P(MeleeAttacks, TheHitLandsAtTheClipsEventAndNotBefore) {
    const std::string kind = GetParam().kind;
    const float event = DealDamageTime(ControllerOf(kind));
    SpawnAt(kind, GetParam().distance, 4);

    const double hit = FirstHitWithin(3);
    ASSERT_GE(hit, 0) << kind << " never hit";
    // Started in the first run, landed by the clip, dealt in the run after the event.
    EXPECT_GE(hit, event - 0.001) << kind;
    EXPECT_LE(hit, event + 0.07) << kind;
    ASSERT_EQ(health->taken.size(), 1u);
    EXPECT_FLOAT_EQ(health->taken.front().damage, 4.f);
}

INSTANTIATE_TEST_SUITE_P(ShippedKinds, MeleeAttacks,
                         ::testing::Values(MeleeKind{"Enemies/Zombie", 1.0f}, MeleeKind{"Enemies/Runner", 0.9f},
                                           MeleeKind{"Enemies/Brute", 1.2f}, MeleeKind{"Enemies/Bat", 1.0f},
                                           MeleeKind{"Enemies/Ogre", 1.5f}),
                         [](const auto& info) { return std::string(info.param.kind).substr(8); });

TEST_F(Attacks, EveryShippedKindAttacksByItsKind) {
    for (const char* kind : kShippedKinds) {
        Enemy::Unit& unit = SpawnAt(kind, 30);
        const auto* attack = unit.object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true);
        ASSERT_NE(attack, nullptr) << kind;
        EXPECT_GT(attack->attackRange(), 0.5f) << kind;
        if (attack->attackType() == Enemy::Attack::AttackType::Distance) {
            EXPECT_NE(attack->effect(), nullptr) << kind;
        }
        if (attack->attackType() == Enemy::Attack::AttackType::DistanceOnMove) {
            EXPECT_NE(attack->droneBulletPool(), nullptr) << kind;
        }
        if (attack->attackType() != Enemy::Attack::AttackType::DistanceOnMove) DealDamageTime(ControllerOf(kind));
    }
}

TEST_F(Attacks, AHeroThatStepsOutOfReachBeforeTheEventTakesNoDamage) {
    SpawnAt("Enemies/Brute", 1.2f);
    Frames(5);
    heroBody->SetPosition({0, 0, -3});
    Frames(60);
    EXPECT_TRUE(health->taken.empty());
}

TEST_F(Attacks, AStunnedEnemysSwingWaitsForTheStunToEnd) {
    Enemy::Unit& unit = SpawnAt("Enemies/Zombie", 1.0f);
    Frame();  // the swing has started
    Ecs::Helper::Extension::AddStun(EntityOf(unit), 1.f);
    EXPECT_LT(FirstHitWithin(0.9), 0);
    const double hit = FirstHitWithin(2);
    EXPECT_GT(hit, 0.0);
    EXPECT_LT(hit, 0.6);
}

TEST_F(Attacks, TheSpittersShotHitsAHeroWhoStands) {
    Enemy::Unit& unit = SpawnAt("Enemies/Spitter", 5, 6);
    const float event = DealDamageTime(ControllerOf("Enemies/Spitter"));
    auto* shot = unit.object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true)->effect();
    ASSERT_NE(shot, nullptr);
    const double hit = FirstHitWithin(3);
    ASSERT_GE(hit, 0);
    EXPECT_GT(hit, event + 3.0 / shot->speed());  // it flew from the muzzle to the hero
    EXPECT_LT(hit, event + 6.0 / shot->speed() + 0.1);
    EXPECT_FLOAT_EQ(health->taken.front().damage, 6.f);
    EXPECT_FALSE(shot->inFlight());
    EXPECT_EQ(health->taken.size(), 1u);
}

TEST_F(Attacks, TheSpittersShotMissesAHeroWhoWalksAway) {
    Enemy::Unit& unit = SpawnAt("Enemies/Spitter", 5, 6);
    auto* shot = unit.object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true)->effect();
    while (!shot->inFlight()) Frame();
    heroBody->SetPosition({20, 0, 0});  // out of reach too, so no second shot follows
    while (shot->inFlight()) Frame();
    EXPECT_TRUE(health->taken.empty());
}

TEST_F(Attacks, TheGrenadeHitsAHeroWhoStandsAndGoesBackToItsPool) {
    Enemy::Unit& unit = SpawnAt("Enemies/Bomber", 7, 5);
    auto* pool = unit.object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true)->droneBulletPool();
    ASSERT_NE(pool, nullptr);
    Frame();
    EXPECT_EQ(pool->Count(), 1);  // one of the two is in the air
    const double hit = FirstHitWithin(4);
    ASSERT_GE(hit, 0);
    EXPECT_FLOAT_EQ(health->taken.front().damage, 5.f);
    Frames(15);
    EXPECT_EQ(health->taken.size(), 1u);  // once per entry into the blast
    EXPECT_GE(pool->Count(), 1);
}

TEST_F(Attacks, TheGrenadeMissesAHeroWhoWalksAwayAndStillComesBack) {
    Enemy::Unit& unit = SpawnAt("Enemies/Bomber", 7, 5);
    auto* pool = unit.object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true)->droneBulletPool();
    Frame();
    heroBody->SetPosition({-30, 0, 0});  // out of its reach too, so it throws no second one
    Frames(150);
    EXPECT_TRUE(health->taken.empty());
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(Attacks, AGrenadeThatNeverComesDownEndsAfterItsLongestFlight) {
    Enemy::Unit& unit = SpawnAt("Enemies/Bomber", 60);
    auto* pool = unit.object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true)->droneBulletPool();
    Enemy::Attack::EnemyDroneBullet& grenade = pool->Get({0, 2, 60});
    grenade.SetMissileParameters(1, {0, 50, 60}, *pool);  // straight up and away
    Frames(static_cast<int>(Enemy::Attack::EnemyDroneBullet::MaxFlightSeconds / 0.02f) + 5);
    EXPECT_FALSE(grenade.object().activeSelf());
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(Attacks, WithAClipThatRaisesNoEventTheFallbackEndsTheAttackAfterTwoSeconds) {
    Enemy::Unit& unit = Spawn("Enemies/Walker", {0, 0, 1});
    Frame();
    const ecs::Entity entity = EntityOf(unit);
    ASSERT_TRUE(world().Has<Ecs::Attack::InAttackState>(entity));
    EXPECT_FALSE(world().Has<Ecs::Flags::Movable>(entity));
    Frames(95);
    EXPECT_TRUE(world().Has<Ecs::Attack::InAttackState>(entity));
    Frames(10);
    // Out of the attack state, in reach: it swings again at once, and never hurt the hero.
    EXPECT_EQ(unit.object().GetComponent<engine::Animator>()->TriggerCount("Attack"), 2);
    EXPECT_TRUE(health->taken.empty());
    EXPECT_FALSE(world().Has<Ecs::Flags::Movable>(entity));
}

TEST_F(Attacks, AnEnemyExactlyAtItsReachStartsButDoesNotHit) {
    Enemy::Unit& unit = Spawn("Enemies/Walker", {0, 0, 1.5f});
    Frame();
    EXPECT_TRUE(world().Has<Ecs::Attack::InAttackState>(EntityOf(unit)));
    unit.transform().SetPosition({0, 0, 1.5f});
    unit.object().GetComponent<Enemy::EnemyAnimations>()->DealDamage();
    Frame();
    EXPECT_TRUE(health->taken.empty());
    unit.transform().SetPosition({0, 0, 1.4f});
    unit.object().GetComponent<Enemy::EnemyAnimations>()->DealDamage();
    Frame();
    EXPECT_EQ(health->taken.size(), 1u);
}

}  // namespace
}  // namespace EnemyTests
