// The small services of the combat world: the level lighting, the joystick, the projectiles
// container, the heal feedback, the cameras, the nearest target and two loose components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FloatingNumbers.h"
#include "engine/Particles.h"
#include "engine/Renderer.h"
#include "physics/Collider.h"

#include "game/Scripts/Player/HeroWorld.h"
#include "Scripts/Bonus.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/GunDeathTimer.h"
#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/Lightning/LightningService.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Player/PlayerFrontCamera.h"
#include "Scripts/Projectilles/ProjectilesParent.h"
#include "Scripts/Units/AttackTarget.h"
#include "Scripts/Units/IPlayerTarget.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"

namespace HeroTests {
namespace {

using namespace Infrastructure::Services;

// Exercises small services and components inside the shared hero world, each test on its own. A
// test fetches its service from the world, changes the state or input that the service reads, runs
// frames where the effect needs them, and then looks at the engine object that shows the result.
// The world opens on the hero choice, so tests that need a hero in a run call StartRun first,
// while the lighting and camera tests look at what that opening state has already set.
class SmallServices : public HeroWorld {};

TEST_F(SmallServices, TheLightIsBrightForFiveLevelsThenDimForFive) {
    auto& lighting = Get<Lightning::LightningService>();
    auto& light = *lighting.GetComponent<engine::Light>();
    auto& progress = Get<PersistentProgressService>();
    EXPECT_FLOAT_EQ(light.intensity(), 0.9f) << "set by the reset before the hero choice";
    struct Case {
        int level;
        float intensity;
    };
    // The pattern repeats every ten levels: a remainder of 0 to 4 is bright and 5 to 9 is dim.
    // Level 15 leaves 5 and is dim, level 20 leaves 0 and is bright. The cases sit on the edges,
    // where an error of one would show.
    for (const Case& c : {Case{0, 0.9f}, Case{4, 0.9f}, Case{5, 0.55f}, Case{9, 0.55f}, Case{10, 0.9f}, Case{15, 0.55f},
                          Case{20, 0.9f}}) {
        progress.Progress().GameStats.CurrentLevel = c.level;
        // The light follows a changed level at a reset, so the level has to be written first.
        lighting.CustomReset();
        EXPECT_FLOAT_EQ(light.intensity(), c.intensity) << "level " << c.level;
    }
}

TEST_F(SmallServices, TheJoystickGivesItsAxesAndPressesOnlyWhileSwitchedOn) {
    int presses = 0;
    rx::Disposable pressed = inputService->Joystick->Pressed.Subscribe([&] { ++presses; });
    Frames(1);
    EXPECT_EQ(inputService->GetMovementDirection(), engine::Vec3(0)) << "at rest";

    rt.input().SetJoystick({0.6f, -0.3f});
    rt.input().PressJoystick();
    Frames(1);
    EXPECT_EQ(inputService->GetMovementDirection(), engine::Vec3(0)) << "switched off outside a run";
    EXPECT_EQ(presses, 0);

    inputService->Enable();
    // The stick is still held from the part before. It is released for a frame so that the next
    // press is a new one, which is what Pressed reports.
    rt.input().ReleaseJoystick();
    Frames(1);
    rt.input().PressJoystick();
    rt.input().SetJoystick({0.6f, -0.3f});
    Frames(1);
    // The stick's two axes become x and z, the ground plane, and y stays 0.
    EXPECT_EQ(inputService->GetMovementDirection(), engine::Vec3(0.6f, 0.f, -0.3f));
    EXPECT_EQ(presses, 1) << "tap-to-resume waits for this";
    Frames(1);
    EXPECT_EQ(presses, 1) << "a press is one frame's edge";

    rt.input().SetJoystick({0.f, 0.f});
    Frames(1);
    EXPECT_EQ(inputService->GetMovementDirection(), engine::Vec3(0)) << "back at rest";
}

TEST_F(SmallServices, TheProjectilesContainerIsEmptiedButStays) {
    auto& parents = Get<ParentService>();
    Projectilles::ProjectilesParent* parent = parents.ProjectilesParent.get();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->object().name(), "ProjectilesParent");
    engine::CreateObject("Bullet", &parent->transform());
    engine::CreateObject("Buddy", &parent->transform());
    parents.DestroyAllChildren();
    // The children are counted after a frame, which gives their destruction time to take effect.
    Frames(1);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(parents.ProjectilesParent.get(), parent);
}

TEST_F(SmallServices, AHealOfZeroStillPlaysTheParticleAndShowsZeroOverTheHero) {
    auto& heal = Get<HealText::HealTextService>();
    // Removes the hero shown at the hero choice, so the call below really finds none.
    Factory().CustomReset();  // the hero choice's hero
    heal.ShowHealText(25.f);  // no hero: nothing
    engine::SceneObject& hero = StartRun();
    auto* particle = hero.transform().Find("HealParticle")->object().GetComponent<engine::ParticleSystem>();
    ASSERT_FALSE(particle->isPlaying());
    heal.ShowHealText(0.f);
    EXPECT_TRUE(particle->isPlaying());
    std::vector<engine::FloatingNumber*> numbers;
    rt.scene().FindAll(numbers);
    // One number in all: the heal of 25 without a hero left nothing behind, and the heal of 0 was
    // not skipped.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text(), "0");
    EXPECT_EQ(numbers[0]->startPosition(), hero.transform().position() + engine::Vec3(0.f, 3.f, 0.f));
}

TEST_F(SmallServices, TheFrontCameraOutranksTheFollowCameraOnlyOnTheHeroChoice) {
    auto& front = Get<Player::PlayerFrontCamera>();
    auto& rig = *front.GetComponent<engine::CameraRig>();
    EXPECT_EQ(rig.priority(), 11) << "switched on by the hero choice";
    EXPECT_GT(rig.priority(), followRig->priority());
    front.Disable();
    EXPECT_EQ(rig.priority(), -1);
    EXPECT_LT(rig.priority(), followRig->priority());
}

// A target of the enemy factory's list: an enemy or the boss.
class Target : public Units::IPlayerTarget {
public:
    // The scene owns the object; this class keeps a reference to it and a pointer to its health,
    // so both stay usable only while that object lives.
    explicit Target(engine::Vec3 at) : object(engine::CreateObject("Target")) {
        object.transform().SetPosition(at);
        health = &object.AddComponent<Enemy::EnemyHealth>();
    }
    engine::Transform& Transform() override { return object.transform(); }
    Enemy::EnemyHealth& GetEnemyHealth() override { return *health; }
    void StopMoving() override {}
    engine::SceneObject& object;
    Enemy::EnemyHealth* health;
};

TEST_F(SmallServices, TheNearestTargetIsTrackedEveryFrame) {
    engine::SceneObject& hero = StartRun();
    auto* tracker = hero.GetComponent<Units::AttackTarget>();
    // A reference to the factory's own list, so the assignments below change what the tracker
    // searches.
    auto& units = Get<Infrastructure::Factories::EnemyFactory>().Units;
    Frames(1);
    EXPECT_EQ(tracker->NearestTarget, nullptr) << "no enemy alive";

    const engine::Vec3 at = hero.transform().position();
    Target far(at + engine::Vec3(8, 0, 0)), tieA(at + engine::Vec3(0, 0, 3)), tieB(at + engine::Vec3(-3, 0, 0));
    // The distances are 8, 3 and 3. The list holds plain pointers to these local targets, so it
    // must not be used after they go out of scope.
    units = {&far, &tieA, &tieB};
    Frames(1);
    EXPECT_EQ(tracker->NearestTarget, &tieA) << "the first in the list keeps a tie";
    // Now at distance 1, nearer than the two at 3. Nothing tells the tracker, so it has to measure
    // again each frame.
    far.object.transform().SetPosition(at + engine::Vec3(1, 0, 0));  // the boss landing by the hero
    Frames(1);
    EXPECT_EQ(tracker->NearestTarget, &far);
    units.clear();
    Frames(1);
    EXPECT_EQ(tracker->NearestTarget, nullptr);
}

TEST_F(SmallServices, AnEnemyWalkingIntoABonusSplitsItAndTheBonusGoes) {
    engine::SceneObject& hero = StartRun();
    int splits = 0;
    rx::Disposable listening = Bonus::OnSplit().Subscribe([&] { ++splits; });
    auto place = [&](engine::Vec3 at) {
        engine::SceneObject& bonus = engine::CreateObject("Bonus");
        bonus.transform().SetPosition(at);
        bonus.AddComponent<physics::SphereCollider>().SetTrigger(true);
        bonus.AddComponent<Bonus>();
        // Returned as a handle, since the bonus may be destroyed while the test still asks about
        // it.
        return engine::Handle<engine::SceneObject>(&bonus);
    };
    auto byHero = place(hero.transform().position());
    Frames(3);
    EXPECT_TRUE(byHero) << "only an enemy splits it";
    EXPECT_EQ(splits, 0);

    // Fifteen away from the hero, so that the enemy is the one that touches the second bonus.
    const engine::Vec3 at = hero.transform().position() + engine::Vec3(0.f, 0.f, 15.f);
    Get<Infrastructure::Factories::EnemyFactory>().CreateEnemy(rt.resources().LoadTemplate("Enemies/Zombie"), at);
    auto byEnemy = place(at + engine::Vec3(0.f, 0.5f, 0.f));
    Frames(3);
    // Three frames of contact still count as one split, because the bonus goes with the first.
    EXPECT_EQ(splits, 1);
    EXPECT_FALSE(byEnemy);
}

TEST_F(SmallServices, AGunLivesItsDelayThenGoes) {
    engine::SceneObject& gun = engine::CreateObject("Gun");
    gun.AddComponent<GunDeathTimer>();
    engine::Handle<engine::SceneObject> handle(&gun);
    // The checks lie at about 2.9 and 3.1 seconds, so the default delay must end between them.
    Seconds(2.9);
    EXPECT_TRUE(handle);
    Seconds(0.2);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace HeroTests
