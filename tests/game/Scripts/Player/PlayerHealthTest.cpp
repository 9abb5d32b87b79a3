// The hero's health: armour, the second chance, one death report per fall to zero, the maximum
// following its statistic, the final death, and the revive immunity that a switched-off hero
// never gets back.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "physics/CharacterController.h"

#include "HeroWorld.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Player/ItemCollector.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Player/PlayerMovement.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace HeroTests {
namespace {

using Infrastructure::StaticData::UpgradeType;

class PlayerHealthRun : public HeroWorld {
protected:
    // The hero is looked up through the factory at each call, so one must have been created before
    // this or Hit is used.
    Player::PlayerHealth& Health() { return *Factory().Player->GetComponent<Player::PlayerHealth>(); }
    // Damage goes straight to the health component, not through the hero's entity, so the tests
    // can read the hit points at once without running a frame.
    void Hit(float damage) { Health().TakeDamage(damage); }
    // The count is worked out from the rank noted by StartRun, so it means nothing in a test that
    // creates its hero another way.
    int Deaths() { return LostRuns(); }  // no video is loaded: a fall loses the run
    // Registers with the hero's health as it activates.
    void TakeSecondChance() {
        Get<Infrastructure::Services::Skills::SkillHolderService>().AddSkill(
            &rt.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Passive/SecondChance"));
    }
};

TEST_F(PlayerHealthRun, ArmourDividesEveryHit) {
    StartRun();
    struct Case {
        float armour, hit, lost;
    };
    // The loss is the hit divided by the armour, so armour below 1 makes a hit worse: 10 / 0.5 =
    // 20. The four losses add up to 35.5 of the 100 hit points, so no case brings the hero down
    // and disturbs the next.
    for (const Case& c : {Case{1.f, 10.f, 10.f}, Case{2.f, 10.f, 5.f}, Case{0.5f, 10.f, 20.f}, Case{4.f, 2.f, 0.5f}}) {
        Stat(UpgradeType::Armor) = c.armour;
        const float before = Hp().Value();
        Hit(c.hit);
        EXPECT_FLOAT_EQ(before - Hp().Value(), c.lost) << "armour " << c.armour;
    }
}

TEST_F(PlayerHealthRun, TheFallToZeroIsReportedOncePerFall) {
    StartRun();
    Hit(60.f);
    EXPECT_EQ(Deaths(), 0);
    Hit(40.f);
    EXPECT_EQ(Hp().Value(), 0.f);
    EXPECT_EQ(Deaths(), 1) << "exactly zero is a fall";
    EXPECT_TRUE(IsActive<Infrastructure::StateMachine::States::LooseState>()) << "no video: the run is lost";
    Health().ShouldCollectDamage = true;  // the lost run switched intake off; the count is what is checked
    Hit(10.f);
    Hit(10.f);
    EXPECT_EQ(Hp().Value(), -20.f);
    EXPECT_EQ(Deaths(), 1) << "hits below zero are no new fall";

    // The lost run switched the hero off: a new fall from full health loses nothing more.
    Hp() = Stat(UpgradeType::Health).Value();
    // From 100 this hit crosses zero again, so the crossing alone must not be enough to lose a
    // second run.
    Hit(150.f);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(PlayerHealthRun, TheMaximumCarriesItsChangeIntoTheHitPoints) {
    StartRun();
    auto& max = Stat(UpgradeType::Health);
    ASSERT_EQ(max.Value(), 100.f);
    Hp() = 50.f;
    // The change is carried over as a difference, not as a share: 100 to 120 adds 20 to the 50,
    // where keeping the ratio would give 60. Then 120 to 60 takes 60 off the 70, and 60 to 5 would
    // leave -45 but stops at 0.
    max = 120.f;
    EXPECT_FLOAT_EQ(Hp().Value(), 70.f) << "a rise adds the same hit points";
    max = 60.f;
    EXPECT_FLOAT_EQ(Hp().Value(), 10.f) << "a fall keeps the missing amount";
    max = 5.f;
    EXPECT_FLOAT_EQ(Hp().Value(), 0.f) << "never below zero from a change of the maximum";
    EXPECT_EQ(Deaths(), 1) << "which is a fall like any other";
}

TEST_F(PlayerHealthRun, TheSecondChanceTakesTheLethalHitOnceThenTheNextKills) {
    StartRun();
    TakeSecondChance();

    Hp() = 30.f;
    // The size of the hit plays no part in the result: the hero goes from 30 up to 50, half of its
    // maximum of 100.
    Hit(1000.f);
    EXPECT_FLOAT_EQ(Hp().Value(), 50.f) << "half the maximum, whatever the hit";
    // No frame runs between the two hits. With one here, a skill that kept working until its
    // object was removed would go unnoticed.
    Hit(5000.f);
    EXPECT_LE(Hp().Value(), 0.f) << "the skill is spent, even before its object is gone";
    EXPECT_EQ(Deaths(), 1);
    // The removal is checked only after a frame has run, since the object may outlast the hit that
    // spent the skill.
    Frames(1);
    EXPECT_EQ(Factory().Player->transform().Find("SecondChance"), nullptr) << "the skill removed itself";
}

TEST_F(PlayerHealthRun, AHitThatLeavesHitPointsIsNoSecondChance) {
    StartRun();
    TakeSecondChance();
    // This leaves 1 of 100, so the skill is not used up and is still there for the next hit, which
    // takes exactly that 1.
    Hit(99.f);
    EXPECT_FLOAT_EQ(Hp().Value(), 1.f);
    Hit(1.f);
    EXPECT_FLOAT_EQ(Hp().Value(), 50.f) << "a hit equal to the hit points is lethal";
}

TEST_F(PlayerHealthRun, NoDamageBeforeTheRunNorForTwoSecondsAfterARevive) {
    // The hero is created but not enabled, which StartRun would do in one go, so the state before
    // the run can be tested.
    Factory().Create(Variant("Ranger"));
    Frames(1);
    Hit(30.f);
    EXPECT_EQ(Hp().Value(), 100.f) << "a hero on the hero choice takes no damage";

    Factory().Enable();
    testsupport::DeclineBuddyOffer(Container(), [this](int n) { Frames(n); });
    Factory().MakeExplosion();
    // The hits fall on either side of the two seconds: the first at 1.9 s is ignored, the second
    // at 2.1 s takes its full 30.
    Seconds(1.9);
    Hit(30.f);
    EXPECT_EQ(Hp().Value(), 100.f);
    Seconds(0.2);
    Hit(30.f);
    EXPECT_EQ(Hp().Value(), 70.f);
}

TEST_F(PlayerHealthRun, AHeroSwitchedOffDuringItsImmunityStaysOff) {
    StartRun();
    Factory().MakeExplosion();
    Seconds(1.0);
    Factory().Disable();  // the run ended: a win one second after a paid revive
    // Four seconds have now passed since the explosion, so the immunity would have run out by
    // itself. Its end must not switch the intake back on for a disabled hero.
    Seconds(3.0);
    EXPECT_FALSE(Health().ShouldCollectDamage);
    Hit(500.f);
    EXPECT_EQ(Hp().Value(), 100.f) << "boss zones left in the world cannot kill a switched-off hero";
    EXPECT_EQ(Deaths(), 0);
}

TEST_F(PlayerHealthRun, KillStopsTheHeroForGood) {
    engine::SceneObject& hero = StartRun();
    Health().Kill();
    EXPECT_EQ(hero.GetComponent<physics::CharacterController>()->maxSpeed(), 0.f);
    EXPECT_FALSE(hero.GetComponent<Player::PlayerMovement>()->enabled());
    EXPECT_FALSE(hero.GetComponent<Player::ItemCollector>()->enabled());
    auto* animator = hero.GetComponent<engine::Animator>();
    EXPECT_EQ(animator->TriggerCount("Death"), 1);
    EXPECT_TRUE(animator->GetBool("IsDead"));

    // A higher speed statistic and a pushed joystick together would move a living hero. The
    // position is compared exactly, so even a small drift fails the test.
    Stat(UpgradeType::Speed) = 9.f;
    rt.input().SetJoystick({1.f, 0.f});
    const engine::Vec3 at = hero.transform().position();
    Frames(5);
    EXPECT_EQ(hero.transform().position(), at) << "a raised speed does not start the dead hero again";
    Hit(500.f);
    EXPECT_EQ(Deaths(), 0) << "a killed hero reports no further death";
}

}  // namespace
}  // namespace HeroTests
