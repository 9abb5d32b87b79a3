// Rage: the upgradable attack strength carries exactly one boost, the missing share of the hit
// points (clamped to 0..1) times the level's modifier, whatever the order of picks, hits and
// level-ups; the hero's tint follows the rage.
#include "PassiveRunWorld.h"
#include "Scripts/Player/PlayerBlinker.h"
#include "Scripts/Skills/Passive/Rage.h"

namespace PassiveTests {
namespace {

using Skills::Passive::Rage;

// Each test runs on the fixture's hero with no skills held, so the rage is the only skill that can
// move the attack strength here.
class RageTest : public PassiveRun {
protected:
    // Reads the upgradable value, which is in percentage points, so differences between two
    // readings compare directly with the modifier.
    float Attack() { return Stats().GetUpgradableFloat(UpgradeType::AttackStrength).Value(); }
    float Modifier(int level) { return Passive("Rage").GetFloatModificator(UpgradeType::AttackStrength, level); }
    bool Tinted() {
        for (const auto& m : Factory().Player->GetComponent<Player::PlayerBlinker>()->materials())
            if (m.target != m.original) return true;
        return false;
    }
};

TEST_F(RageTest, TheBoostIsTheMissingShareOfTheHitPointsTimesTheModifier) {
    const float before = Attack();
    Rage& rage = Take<Rage>("Rage");
    ASSERT_GT(Modifier(1), 0.f);
    struct Case {
        // With a maximum of 100, 75 hit points miss a quarter and give 0.25 of the modifier. At
        // -20 the raw share would be 1.2, and the clamp holds it at 1. The return to 100 in
        // mid-list must give 0 again, which an accumulating boost would miss.
        float hp, share;
    };
    // The fall to zero comes last: it opens the revive offer.
    for (const Case& c : {Case{100, 0}, Case{75, 0.25f}, Case{1, 0.99f}, Case{40, 0.6f}, Case{100, 0}, Case{0, 1},
                          Case{-20, 1}}) {
        Hp() = c.hp;
        EXPECT_NEAR(Attack() - before, c.share * Modifier(1), 1e-3f) << "at " << c.hp << " hit points";
        EXPECT_NEAR(rage.boostPercentage(), c.share * Modifier(1), 1e-3f);
    }
}

TEST_F(RageTest, ReadersOfTheCurrentAttackStrengthSeeTheBoost) {
    const float before = Stat(UpgradeType::AttackStrength).Value();
    Take<Rage>("Rage");
    Hp() = 50.f;
    EXPECT_NEAR(Stat(UpgradeType::AttackStrength).Value(), before * (100.f + 0.5f * Modifier(1)) / 100.f, 1e-3f);
}

TEST_F(RageTest, PickedWhileWoundedItAddsOneBoostAndALevelUpReplacesIt) {
    const float before = Attack();
    Hp() = 50.f;
    Take<Rage>("Rage");
    EXPECT_NEAR(Attack() - before, 0.5f * Modifier(1), 1e-3f) << "the boost at subscription is not added twice";
    Take<Rage>("Rage");
    // Measured from the value before the first pick: a leftover of level 1 would show here as half
    // of both modifiers together.
    EXPECT_NEAR(Attack() - before, 0.5f * Modifier(2), 1e-3f);
    Hp() = Max();
    EXPECT_NEAR(Attack(), before, 1e-3f) << "healed up, nothing is left of either level's boost";
}

TEST_F(RageTest, TheTintFollowsTheRageAndFullHealthTintsNothing) {
    Take<Rage>("Rage");
    EXPECT_FALSE(Tinted());
    Hp() = 30.f;
    // No frame runs between the wound and this check, so the tint has to change within the
    // assignment itself.
    EXPECT_TRUE(Tinted());
    Hp() = Max();
    EXPECT_FALSE(Tinted());
}

TEST_F(RageTest, AfterTheRunItsObjectIsGoneAndHitsNoLongerChangeTheAttack) {
    Take<Rage>("Rage");
    Hp() = 50.f;
    Holder().Disable();
    Frames(1);
    // Read after the wound to 50, so it already contains half the modifier. A subscription still
    // alive would raise that to 0.9 of it at 10 hit points.
    const float kept = Attack();
    Hp() = 10.f;
    EXPECT_FLOAT_EQ(Attack(), kept) << "the boost stays until the next hero's statistics";
}

}  // namespace
}  // namespace PassiveTests
