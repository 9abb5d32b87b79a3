// The hero factory: a switched-off hero of the chosen variant with its entity and handles, one
// hero at a time, the run's switch-on, the reset that leaves no handle behind, and the push-back
// explosion with its immunity.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>
#include <vector>

#include "ecs/Ecs.h"
#include "engine/Particles.h"
#include "physics/CharacterController.h"
#include "physics/Collider.h"

#include "game/Scripts/Player/HeroWorld.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"
#include "Scripts/Player/FixedRotationPoint.h"
#include "Scripts/Player/HealEffect.h"
#include "Scripts/Player/LevelUpExplosion.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceEffect.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"

namespace HeroTests {
namespace {

using engine::Flat;
using Infrastructure::StaticData::UpgradeType;

// Drives the shared factory and checks two records of the hero separately: the object in the scene
// and the entity in the ECS world. The two do not vanish together. A replaced or reset hero loses
// its entity at once, while its object stays in the scene until a frame has run, so tests call
// Frames(1) before HeroObjects() but not before HeroEntities().
class PlayerFactoryTest : public HeroWorld {
protected:
    ecs::World& World() { return Ecs::EcsStartup::World(); }
    // Counts heroes by their PlayerHealth component. The true argument includes switched-off
    // objects, so a leftover hero is counted even if it is inactive.
    int HeroObjects() {
        std::vector<Player::PlayerHealth*> all;
        rt.scene().FindAll(all, true);
        return static_cast<int>(all.size());
    }
    int HeroEntities() { return World().Filter<ecs::Inc<Ecs::Flags::PlayerFlag>>().Count(); }
    // Looks the component up on each call because Create puts a new hero in place of the old one.
    // It dereferences without a check, so it may only be called while the factory holds a hero,
    // not after CustomReset.
    Player::PlayerHealth& Health() { return *Factory().Player->GetComponent<Player::PlayerHealth>(); }
};

// Covers the state between Create and Enable: the hero stands in the scene and is known to the ECS
// world, but can neither move nor take damage.
TEST_F(PlayerFactoryTest, CreateMakesASwitchedOffHeroAtTheSpawnPointWithItsEntity) {
    Factory().Create(Variant("Ranger"));
    engine::SceneObject* hero = Factory().Player.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transform().position(), spawn);
    EXPECT_EQ(Factory().PlayerTransform.get(), &hero->transform());
    EXPECT_EQ(Factory().AttackCollector.get(), hero->transform().Find("AttackCollector"));
    EXPECT_FALSE(hero->GetComponent<physics::CharacterController>()->enabled());
    EXPECT_FALSE(Health().ShouldCollectDamage);

    const ecs::Entity entity = Factory().PlayerEntity;
    EXPECT_TRUE(World().Has<Ecs::Flags::PlayerFlag>(entity));
    // The entity is already Active here, although the controller and the damage switch are still
    // off. Those two are what Enable and Disable flip.
    EXPECT_TRUE(World().Has<Ecs::Flags::Active>(entity));
    // The component stores the interface pointer. The cast converts the concrete health object to
    // the same base type, so that the addresses compared belong to the same subobject.
    EXPECT_EQ(World().Get<Ecs::Components::HealthComponent>(entity).Damageable.get(),
              static_cast<Interfaces::IDamageable*>(&Health()));
    EXPECT_EQ(World().Get<Ecs::Movement::TransformComponent>(entity).Transform.get(), &hero->transform());
    EXPECT_FALSE(World().Has<Ecs::Movement::RigidbodyComponent>(entity)) << "no ECS force ever moves the hero";
    // The link runs both ways: the entity's components point at the hero, and the holder on the
    // hero names the entity.
    EXPECT_EQ(hero->GetComponent<Enemy::EntityHolder>()->EcsEntity, entity);
}

// Create runs four times with no reset between, so each pass also replaces the hero of the
// previous one. The handles, Stat and Hp must therefore be read again after every Create.
TEST_F(PlayerFactoryTest, EachVariantHasItsOwnBodyAndStatistics) {
    struct Case {
        const char* variant;
        float radius, speed;
    };
    for (const Case& c : {Case{"Ranger", 0.4f, 5.f}, Case{"Bruiser", 0.55f, 4.5f}, Case{"Scout", 0.35f, 6.f},
                          Case{"Gunner", 0.45f, 5.f}}) {
        Factory().Create(Variant(c.variant));
        engine::SceneObject* hero = Factory().Player.get();
        ASSERT_NE(hero, nullptr) << c.variant;
        EXPECT_EQ(hero->name(), c.variant);
        EXPECT_FLOAT_EQ(hero->GetComponent<physics::CapsuleCollider>()->radius(), c.radius) << c.variant;
        EXPECT_FLOAT_EQ(Stat(UpgradeType::Speed).Value(), c.speed) << c.variant;
        // Compared with the variant's own Health statistic instead of a number, so that the rule
        // holds whatever maximum a variant is given.
        EXPECT_FLOAT_EQ(Hp().Value(), Stat(UpgradeType::Health).Value()) << c.variant << " starts at full health";
    }
}

TEST_F(PlayerFactoryTest, BrowsingVariantsLeavesOneHeroAndOneEntityOfTheLast) {
    Factory().Create(Variant("Bruiser"));
    const ecs::Entity first = Factory().PlayerEntity;
    Factory().Create(Variant("Scout"));
    // Checked before any frame runs: the second Create itself has to remove the first hero's
    // entity.
    EXPECT_FALSE(World().IsAlive(first));
    EXPECT_EQ(HeroEntities(), 1);
    Frames(1);
    EXPECT_EQ(HeroObjects(), 1);
    EXPECT_EQ(Factory().Player->name(), "Scout");
    // The product is 3.75. It is read after the second Create, so statistics left from the Bruiser
    // would show here.
    EXPECT_FLOAT_EQ(Stat(UpgradeType::CollectableRadius).Value(), 2.5f * 1.5f) << "the Scout's statistics";
}

TEST_F(PlayerFactoryTest, ResetWithoutAHeroDoesNothingAndWithOneLeavesNoHandleBehind) {
    Factory().CustomReset();
    EXPECT_EQ(HeroEntities(), 0);

    StartRun();
    Factory().CustomReset();
    // Cleared at once, although the object itself only goes at the end of the frame.
    EXPECT_EQ(Factory().Player.get(), nullptr);
    EXPECT_EQ(Factory().PlayerTransform.get(), nullptr);
    EXPECT_EQ(Factory().AttackCollector.get(), nullptr);
    EXPECT_EQ(Factory().FixedRotationPoint.get(), nullptr);
    EXPECT_EQ(Factory().LevelUpExplosion.get(), nullptr);
    EXPECT_EQ(Factory().HealEffectsScript.get(), nullptr);
    EXPECT_EQ(HeroEntities(), 0);
    Frames(1);
    EXPECT_EQ(HeroObjects(), 0);

    // Nothing left for the game loop to trip over.
    Factory().Enable();
    // These calls carry no expectations. With every handle empty each has to return quietly, and
    // an exception or a crash is what fails the test. The last one also covers two resets in a
    // row.
    Factory().Disable();
    Factory().MakeExplosion();
    Factory().CustomReset();
}

TEST_F(PlayerFactoryTest, EnableSwitchesTheHeroOnAndHandsOutWhatTheRunNeeds) {
    Factory().Create(Variant("Scout"));
    Factory().Enable();
    // The reference stays valid to the end of the test, because Disable switches the hero off
    // without removing it.
    engine::SceneObject& hero = *Factory().Player.get();
    EXPECT_TRUE(hero.GetComponent<physics::CharacterController>()->enabled());
    EXPECT_TRUE(Health().ShouldCollectDamage);
    EXPECT_EQ(Factory().HealEffectsScript.get(), hero.GetComponent<Player::HealEffect>());
    EXPECT_EQ(Factory().LevelUpExplosion.get(), hero.GetComponent<Player::LevelUpExplosion>());

    engine::Transform* point = Factory().FixedRotationPoint.get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->object().name(), "FixedRotationPoint");
    EXPECT_EQ(point->parent(), &hero.transform());
    // The point sits 0.1 above the hero's origin, with no sideways offset, so its x and z match
    // the hero's.
    EXPECT_EQ(point->localPosition(), engine::Vec3(0.f, 0.1f, 0.f));
    EXPECT_NE(point->object().GetComponent<Player::FixedRotationPoint>(), nullptr);

    EXPECT_EQ(followRig->follow.get(), &hero.transform());
    EXPECT_EQ(followRig->lookAt.get(), &hero.transform());
    // The Scout starts with its one skill, with slots for its slot counts on the strip and the menu.
    const auto& startSkills = Variant("Scout").StartSkills;
    // An ASSERT, since the next line indexes the first element and would read past the end of an
    // empty list.
    ASSERT_EQ(startSkills.size(), 1u);
    EXPECT_TRUE(Get<Infrastructure::Services::Skills::SkillHolderService>().Has(startSkills[0].asset));
    const auto& scout = Variant("Scout");
    auto& strip = Get<Infrastructure::Services::SkillScreen::SkillScreenService>();
    EXPECT_EQ(static_cast<int>(strip.activeSkillIcons().size()), scout.ActiveSkillSlots);
    EXPECT_EQ(static_cast<int>(strip.passiveSkillIcons().size()), scout.PassiveSkillSlots);
    auto& menu = Get<Infrastructure::Services::Pause::PauseMenuService>();
    // The menu gives both rows the same number of plates, taken from the larger slot count. With 4
    // active and 3 passive slots, for example, each row would have 4 plates.
    const int cards = std::max(scout.ActiveSkillSlots, scout.PassiveSkillSlots);
    EXPECT_EQ(static_cast<int>(menu.activeInfoPlates().size()), cards);
    EXPECT_EQ(static_cast<int>(menu.passiveInfoPlates().size()), cards);

    Factory().Disable();
    EXPECT_FALSE(hero.GetComponent<physics::CharacterController>()->enabled());
    EXPECT_FALSE(Health().ShouldCollectDamage);
}

TEST_F(PlayerFactoryTest, AVariantWithoutStartSkillsStartsWithNone) {
    Factory().Create(Variant("Bruiser"));
    Factory().Enable();
    EXPECT_TRUE(Get<Infrastructure::Services::Skills::SkillHolderService>().ActiveSkills().empty());
}

TEST_F(PlayerFactoryTest, TheRotationFreePointFollowsTheHeroButNotItsTurning) {
    engine::SceneObject& hero = StartRun();
    rt.input().SetJoystick({1.f, 0.f});
    Frames(20);
    engine::Transform& point = *Factory().FixedRotationPoint.get();
    // Proves the hero really turned. Without it the next check would also pass for a hero that
    // never moved.
    EXPECT_GT(engine::AngleBetween(hero.transform().rotation(), engine::Identity()), 45.f) << "the hero turned";
    // The point is a child of the hero and would inherit its turn, so its world rotation only
    // stays at identity if the turn is cancelled out.
    EXPECT_LT(engine::AngleBetween(point.rotation(), engine::Identity()), 1e-3f);
    EXPECT_NEAR(point.position().x, hero.transform().position().x, 1e-4f);
}

TEST_F(PlayerFactoryTest, TheExplosionGrowsAroundTheHeroAndGoesAfterItsLife) {
    StartRun();
    Factory().MakeExplosion();
    auto* sphere = Factory().LevelUpExplosion->sphere();
    ASSERT_NE(sphere, nullptr);
    // Hanging the sphere on the rotation-free point makes it follow the hero without spinning
    // along.
    EXPECT_EQ(sphere->transform().parent(), Factory().FixedRotationPoint.get());
    EXPECT_TRUE(sphere->explosionDamage());
    // After 0.2 seconds the growth is over: the scale has reached 6 and the damage flag has
    // dropped, yet the sphere still exists. It is gone after 1.6 seconds in all.
    Seconds(0.2);
    EXPECT_NEAR(sphere->transform().localScale().x, 6.f, 1e-3f);
    EXPECT_FLOAT_EQ(sphere->poundPower(), 300.f);
    EXPECT_FALSE(sphere->explosionDamage()) << "only the growing sphere throws creeps back";
    Seconds(1.4);
    EXPECT_EQ(Factory().LevelUpExplosion->sphere(), nullptr);
}

TEST_F(PlayerFactoryTest, TheExplosionStunsAndThrowsBackTheCreepsItReachesWhileGrowing) {
    engine::SceneObject& hero = StartRun();
    auto& enemies = Get<Infrastructure::Factories::EnemyFactory>();
    const engine::Template& zombie = rt.resources().LoadTemplate("Enemies/Zombie");
    const engine::Vec3 at = hero.transform().position();
    // The throw fades out 3 units from the centre, so a creep on that rim is stunned but not moved.
    Enemy::Unit& near = enemies.CreateEnemy(zombie, at + engine::Vec3(1.5f, 0.f, 0.f));
    Enemy::Unit& far = enemies.CreateEnemy(zombie, at + engine::Vec3(0.f, 0.f, 12.f));
    Frames(1);
    auto* nearHolder = near.GetComponent<Enemy::EffectsHolder>();
    auto* farHolder = far.GetComponent<Enemy::EffectsHolder>();
    // The holder looks effects up by their C++ type, so the type index serves as the key.
    const std::type_index effect(typeid(Skills::Passive::SecondChanceEffect));

    Factory().MakeExplosion();
    Seconds(0.1);
    EXPECT_TRUE(nearHolder->HasEffect(effect));
    EXPECT_FALSE(farHolder->HasEffect(effect)) << "beyond the radius of 6";
    // Measured 0.1 seconds into the explosion, so only movement after this moment counts towards
    // the throw. The margin of 0.1 below keeps a tiny drift from passing.
    const float before = engine::Distance(Flat(near.transform().position()), Flat(at));
    Seconds(0.4);
    EXPECT_GT(engine::Distance(Flat(near.transform().position()), Flat(at)), before + 0.1f) << "thrown away from the hero";
}

TEST_F(PlayerFactoryTest, WithoutAnExplosionTheReviveStillGrantsImmunity) {
    engine::SceneObject& hero = StartRun();
    // The component goes before MakeExplosion is called, so no sphere can be made and only the
    // immunity is left to observe.
    hero.RemoveComponent(*hero.GetComponent<Player::LevelUpExplosion>());
    Factory().MakeExplosion();
    Health().TakeDamage(50.f);
    EXPECT_EQ(Hp().Value(), 100.f);
    // The first hit of 50 leaves health at 100. After 2.1 seconds the immunity has run out, and
    // the same hit brings it to 50.
    Seconds(2.1);
    Health().TakeDamage(50.f);
    EXPECT_EQ(Hp().Value(), 50.f);
}

}  // namespace
}  // namespace HeroTests
