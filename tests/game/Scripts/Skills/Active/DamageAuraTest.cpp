// The damage aura on a run's hero: its sphere under the rotation-free point scaled to the
// radius, the hero's entity carrying damage, half the radius and the tick, attack rises reaching
// it at once, enemies inside hit at once and every tick (bosses too) and those outside never;
// no cooldown of its own; values per level.
#include "../Passive/PassiveRunWorld.h"
#include "Scripts/Ecs/Components/Skills/DamageAura/DamageAuraComponents.h"
#include "Scripts/Skills/Active/DamageAura/DamageAura.h"
#include "Scripts/Skills/Periodical.h"

namespace PassiveTests {
namespace {

using Ecs::Components::Skills::DamageAura::DamageAuraComponent;
using Skills::Active::DamageAura;

class DamageAuraTest : public PassiveRun {
protected:
    DamageAura& TakeAura() {
        Holder().AddSkill(&rt.resources().Load<SkillData>("Skills/Active/DamageAura"));
        Skills::Skill* skill = nullptr;
        Holder().Has(&rt.resources().Load<SkillData>("Skills/Active/DamageAura"), &skill);
        return *dynamic_cast<DamageAura*>(skill);
    }
    const DamageAuraComponent& Aura() { return World().Get<DamageAuraComponent>(Factory().PlayerEntity); }
    static float Lost(::Enemy::Unit& unit) { return Tough - unit.GetComponent<::Enemy::EnemyHealth>()->Health.Value(); }
};

TEST_F(DamageAuraTest, TheSphereIsScaledToTheRadiusAndTheHerosEntityCarriesHalfOfItWithTheDamageAndTick) {
    DamageAura& aura = TakeAura();
    ASSERT_NE(aura.sphere(), nullptr);
    EXPECT_EQ(aura.sphere()->parent(), Factory().FixedRotationPoint.get());
    EXPECT_FLOAT_EQ(aura.sphere()->localScale().x, 4.f);
    EXPECT_FLOAT_EQ(Aura().Radius, 2.f);
    EXPECT_FLOAT_EQ(Aura().Damage, 5.f);
    EXPECT_FLOAT_EQ(Aura().DotCooldown, 0.5f);
    EXPECT_EQ(dynamic_cast<Skills::Periodical*>(&aura), nullptr);  // nothing to show a cooldown for

    Stat(UpgradeType::SkillRadius) = 7.5f;
    Take<Skills::Skill>("DamageBoost");  // any skill change recomputes
    EXPECT_FLOAT_EQ(aura.sphere()->localScale().x, 6.f);
    EXPECT_FLOAT_EQ(Aura().Radius, 3.f);
    Stat(UpgradeType::AttackStrength) = 30.f;
    EXPECT_FLOAT_EQ(Aura().Damage, 15.f);  // at once, without a skill change
}

TEST_F(DamageAuraTest, AnEnemyInsideIsHitAtOnceAndEveryTickOneOutsideNever) {
    Stat(UpgradeType::CriticalChance) = 0.f;
    TakeAura();
    ::Enemy::Unit& inside = Spawn("Ogre", {1.2f, 0, 0});
    ::Enemy::Unit& outside = Spawn("Zombie", {0, 0, 12});  // walking in, still out of reach after 1 s
    Frames(2);
    EXPECT_FLOAT_EQ(Lost(inside), 5.f);
    Seconds(1.f);
    EXPECT_NEAR(Lost(inside), 15.f, 1e-3f);  // at 0, 0.5 and 1 s
    EXPECT_FLOAT_EQ(Lost(outside), 0.f);
}

TEST_F(DamageAuraTest, EachLevelTakesItsValuesFromTheSkillData) {
    struct Row {
        int level;
        float damage, radius, tick;
    };
    // +20 % damage; +15 % radius; -10 % tick; +15 % damage and +10 % radius.
    const Row rows[] = {{1, 5.f, 4.f, 0.5f}, {2, 6.f, 4.f, 0.5f}, {3, 6.f, 4.6f, 0.5f}, {4, 6.f, 4.6f, 0.45f},
                        {5, 6.9f, 5.06f, 0.45f}};
    DamageAura& aura = TakeAura();
    for (const Row& row : rows) {
        if (row.level > 1) TakeAura();
        ASSERT_EQ(aura.Level.Value(), row.level);
        EXPECT_NEAR(aura.dotDamage(), row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(aura.radius(), row.radius, 1e-4f) << row.level;
        EXPECT_NEAR(aura.dotCooldown(), row.tick, 1e-4f) << row.level;
        EXPECT_NEAR(Aura().Damage, row.damage, 1e-3f) << row.level;
        EXPECT_NEAR(Aura().Radius, row.radius / 2.f, 1e-4f) << row.level;
    }
}

}  // namespace
}  // namespace PassiveTests
