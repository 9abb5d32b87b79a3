// The physics-driven test boss parts on a body of their own: walking to the hero, stuns and
// freezes, the blow loop while a damageable body is in reach, the lob, and the visibility log.
#include <gtest/gtest.h>

#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Units/BossTests/BossMeleeAttack.h"
#include "Scripts/Units/BossTests/BossMovement.h"
#include "Scripts/Units/BossTests/BossRangeAttack.h"
#include "Scripts/VisibilityCheck/VisibilityTest.h"
#include "engine/Engine.h"
#include "physics/Physics.h"

namespace {

// Its interface is what makes a body a target for the attacks. TakeDamage does nothing, so the
// hero stays the same however many blows are tried.
struct Target : engine::Component, Interfaces::IDamageable {
  void TakeDamage(float) override {}
};

// The constructor builds a hero ten units ahead of the boss along z, and a boss whose melee part
// sits on a child object. The tests move time on with Seconds() and read the results from the
// rigid body's velocity and mass, from the animator's count of attack triggers and from the
// objects found in the scene. Trigger events are called by hand, so no test depends on two
// colliders really touching.
struct TestBoss : ::testing::Test {
  engine::Runtime rt;
  engine::SceneObject* boss = nullptr;
  engine::SceneObject* hero = nullptr;
  physics::RigidBody* body = nullptr;
  BossMovement* movement = nullptr;
  engine::Animator* animator = nullptr;
  BossMeleeAttack* melee = nullptr;

  TestBoss() {
    hero = &engine::CreateObject("Hero");
    hero->transform().SetPosition({0, 0, 10});
    hero->AddComponent<Target>();
    boss = &engine::CreateObject("Boss");
    body = &boss->AddComponent<physics::RigidBody>();
    animator = &boss->AddComponent<engine::Animator>();
    boss->AddComponent<Enemy::EnemyAnimations>();
    movement = &boss->AddComponent<BossMovement>();
    movement->_speed = 3;
    // The movement follows this transform, so the tests steer the boss by moving the hero.
    movement->PlayerTransform = &hero->transform();
    melee = &engine::CreateObject("Melee", &boss->transform()).AddComponent<BossMeleeAttack>();
    // One second between blows; the counts expected in the blow test are worked out from it.
    melee->_attackDelay = 1;
  }
  void Seconds(double s) {
    // Steps of 0.02 s, rounded to the nearest count: 0.1 s is 5 frames, even if the division falls
    // slightly short of 5.
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) rt.Frame(0.02f);
  }
};

TEST_F(TestBoss, WalksToTheHeroAndStopsWithinTwoMetres) {
  Seconds(0.1);
  // The hero stands straight ahead, so the full speed of 3 lies on z and nothing on x.
  EXPECT_NEAR(body->velocity().z, 3, 1e-3);
  EXPECT_NEAR(body->velocity().x, 0, 1e-3);
  // Placed relative to the boss, which has already walked a little: 1.5 is inside the stopping
  // distance wherever the boss is now.
  hero->transform().SetPosition(boss->transform().position() + engine::Vec3(1.5f, 0, 0));
  Seconds(0.1);
  EXPECT_NEAR(glm::length(body->velocity()), 0, 1e-3);
}

TEST_F(TestBoss, AStunStopsItAndMakesItHeavyForGood) {
  movement->AddStun();
  Seconds(0.1);
  EXPECT_TRUE(movement->IsStunned());
  EXPECT_NEAR(glm::length(body->velocity()), 0, 1e-3);
  EXPECT_EQ(body->mass(), BossMovement::kStunnedMass);
  movement->RemoveStun();
  Seconds(0.1);
  // Walking resumes once the stun is removed, although the raised mass remains.
  EXPECT_GT(body->velocity().z, 0);
  EXPECT_EQ(body->mass(), BossMovement::kStunnedMass);
}

TEST_F(TestBoss, AFreezeLastsItsTimeAndWritingTheStunFlagClearsEveryStun) {
  movement->_freezeTime = 1;
  movement->StartRoutine(movement->Freeze());
  // The freeze of 1 s is checked on both sides of its end, at 0.9 s and at 1.1 s.
  Seconds(0.9);
  EXPECT_TRUE(movement->IsStunned());
  Seconds(0.2);
  EXPECT_FALSE(movement->IsStunned());
  movement->AddStun();
  movement->AddStun();
  // Even writing true sets the number of applied stuns from 2 back to 0, so the flag and the
  // counted stuns are not to be mixed freely.
  movement->SetIsStunned(true);
  EXPECT_EQ(movement->appliedStunEffects(), 0);
}

TEST_F(TestBoss, TheBlowRepeatsWhileADamageableIsInReachAndWaitsOutAStun) {
  Seconds(0.02);
  melee->OnTriggerEnter(*hero->GetComponent<Target>());
  // The first blow comes without waiting for the delay, so 2.5 s holds three of them, at about 0,
  // 1 and 2 s.
  Seconds(2.5);
  EXPECT_EQ(animator->TriggerCount(Enemy::EnemyAnimations::Attack), 3);
  movement->AddStun();
  // The fourth blow would be due about 0.5 s into this stun. It is held back and follows within
  // 0.1 s of the stun's end, without another full delay.
  Seconds(1.2);
  EXPECT_EQ(animator->TriggerCount(Enemy::EnemyAnimations::Attack), 3) << "no blow while stunned";
  movement->RemoveStun();
  Seconds(0.1);
  EXPECT_EQ(animator->TriggerCount(Enemy::EnemyAnimations::Attack), 4);
  melee->OnTriggerExit(*hero->GetComponent<Target>());
  // The animations' own fallback would reach for the combat world, which this scene has not.
  boss->GetComponent<Enemy::EnemyAnimations>()->SetEnabled(false);
  // Long enough for three more blows if leaving the reach had not ended the loop.
  Seconds(3);
  EXPECT_EQ(animator->TriggerCount(Enemy::EnemyAnimations::Attack), 4);
  EXPECT_FALSE(melee->attacking());
}

TEST_F(TestBoss, ABodyThatCannotBeHurtIsNoTarget) {
  auto& rock = engine::CreateObject("Rock");
  // The rock has a rigid body but no damageable component, so the melee part does not start its
  // loop for it.
  melee->OnTriggerEnter(rock.AddComponent<physics::RigidBody>());
  Seconds(2);
  EXPECT_EQ(animator->TriggerCount(Enemy::EnemyAnimations::Attack), 0);
  // With this flag set, even a body that can be hurt starts no blow.
  melee->_shouldStop = true;
  melee->OnTriggerEnter(*hero->GetComponent<Target>());
  Seconds(2);
  EXPECT_EQ(animator->TriggerCount(Enemy::EnemyAnimations::Attack), 0);
}

TEST_F(TestBoss, TheLobDropsAGrenadeByTheHeroAfterTheDecoyFliesUp) {
  // Both templates are locals whose addresses the attack keeps, so they have to live until the
  // last grenade is made. Here they last to the end of the test.
  engine::Template fake;
  fake.root = engine::Json{{"name", "Fake"}};
  engine::Template grenade;
  grenade.root = engine::Json{{"name", "Grenade"}};
  auto& range = engine::CreateObject("Range", &boss->transform()).AddComponent<BossRangeAttack>();
  range._fakeObj.value = &fake;
  range._grenadeObj.value = &grenade;
  Seconds(0.02);
  range.OnTriggerEnter(*hero->GetComponent<Target>());
  // Looked up before another frame runs: the decoy is made within the trigger call itself and
  // starts at its full height.
  engine::SceneObject* decoy = rt.scene().FindByName("Fake");
  ASSERT_NE(decoy, nullptr);
  EXPECT_NEAR(decoy->transform().position().y, BossRangeAttack::kFakeHeight, 1e-3);
  EXPECT_NE(decoy->GetComponent<physics::RigidBody>(), nullptr);
  // Nothing has dropped after 1.2 s, and the grenade is there after 1.4 s, so the drop falls
  // between the two. With the hero at z = 10 it lies at z = 12.
  Seconds(1.2);
  EXPECT_EQ(rt.scene().FindByName("Grenade"), nullptr);
  Seconds(0.2);
  engine::SceneObject* bomb = rt.scene().FindByName("Grenade");
  ASSERT_NE(bomb, nullptr);
  EXPECT_NEAR(bomb->transform().position().z, hero->transform().position().z + 2, 1e-3);
  // 2.4 s after the throw, past the decoy's 2 s.
  Seconds(1);
  EXPECT_EQ(rt.scene().FindByName("Fake"), nullptr) << "the decoy goes after 2 s";
  // 4.9 s after the throw. A grenade made by 1.4 s with a life of 3 s is gone by about 4.4 s.
  Seconds(2.5);
  EXPECT_EQ(rt.scene().FindByName("Grenade"), nullptr) << "the grenade after 3 s";
}

TEST(VisibilityTest, LogsComingIntoAndOutOfView) {
  engine::Runtime rt;
  auto& test = engine::CreateObject("Visible").AddComponent<VisibilityTest>();
  // Capturing starts after the component is made, so the two calls below have to account for all
  // the entries.
  engine::LogCapture log;
  test.OnBecameVisible();
  test.OnBecameInvisible();
  ASSERT_EQ(log.entries().size(), 2u);
  EXPECT_EQ(log.entries()[0].text, "On!");
  EXPECT_EQ(log.entries()[1].text, "Off!");
}

}  // namespace
