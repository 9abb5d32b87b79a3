// The blast passive: the skill marks the hero's entity, takes its values from the statistics
// at each skill change, and critical hits on enemies set off one blast per 0.3 s one unit above
// the enemy hit, which damages and throws back the bodies it reaches while it grows.
#include <vector>

#include "PassiveRunWorld.h"
#include "Scripts/Ecs/Components/Skills/Boom/BoomSkillComponent.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Skills/Passive/BoomBoost/BoomBoost.h"
#include "Scripts/Skills/Passive/BoomBoost/BoomSphere.h"

namespace PassiveTests {
namespace {

using Ecs::Components::Skills::Boom::BoomSkillComponent;
using Ecs::Helper::Extension;
using Skills::Passive::BoomBoost;
using Skills::Passive::BoomSphere;
using engine::Flat;

class BoomBoostTest : public PassiveRun {
protected:
    // The modifier is a percentage of the hero's statistic at the given skill level; the checks
    // below divide by 100.
    float Modifier(UpgradeType kind, int level) { return Passive("BoomBoost").GetFloatModificator(kind, level); }
    std::vector<BoomSphere*> Spheres() {
        std::vector<BoomSphere*> spheres;
        rt.scene().FindAll(spheres);
        return spheres;
    }
    // A chance of 100 or 0 takes the luck out of critical hits, so a test decides which hits are
    // critical.
    void Critical(bool on) { Stat(UpgradeType::CriticalChance) = on ? 100.f : 0.f; }
    // Counts from Tough, the health the enemies are expected to start with.
    static float Lost(::Enemy::Unit& unit) { return Tough - unit.GetComponent<::Enemy::EnemyHealth>()->Health.Value(); }
};

TEST_F(BoomBoostTest, ValuesComeFromTheStatisticsAtEachSkillChangeOnly) {
    BoomBoost& boom = Take<BoomBoost>("BoomBoost");
    // The component stores the skill through its interface, so the address is cast to that type
    // before the two are compared.
    EXPECT_EQ(World().Get<BoomSkillComponent>(Factory().PlayerEntity).BoomBoost.get(),
              static_cast<Ecs::Components::Skills::Boom::IBoom*>(&boom));
    // Works out the three values afresh from the current statistics, so it holds only right after
    // a skill change; the level picks the modifiers.
    auto expect = [&](int level, const char* when) {
        EXPECT_NEAR(boom.damage(), Stat(UpgradeType::AttackStrength).Value() * Modifier(UpgradeType::AttackStrength, level) / 100.f, 1e-4f) << when;
        EXPECT_NEAR(boom.radius(), Stat(UpgradeType::SkillRadius).Value() * Modifier(UpgradeType::SkillRadius, level) / 100.f, 1e-4f) << when;
        EXPECT_NEAR(boom.poundPower(), Stat(UpgradeType::PushPower).Value() * Modifier(UpgradeType::PushPower, level) / 100.f, 1e-4f) << when;
    };
    expect(1, "taken");
    // With a damage of zero the comparison after the statistic changes would prove nothing.
    ASSERT_GT(boom.damage(), 0.f);
    const float damage = boom.damage();
    Stat(UpgradeType::AttackStrength) = 40.f;
    EXPECT_FLOAT_EQ(boom.damage(), damage) << "a statistic alone waits for the next skill change";
    // Taking the same skill again raises it to level 2, and this change also picks up the new
    // attack strength.
    Take<BoomBoost>("BoomBoost");
    expect(2, "upgraded");
    Stat(UpgradeType::SkillRadius) = 9.f;
    // Another skill makes the blast read the new radius too, while its own level stays at 2.
    Holder().AddSkill(&Passive("DamageBoost"));
    expect(2, "another skill taken");
    Seconds(1.0);
    EXPECT_EQ(boom.CooldownProgress.Value(), 0.f) << "its cooldown loop never fires";
}

TEST_F(BoomBoostTest, CriticalHitsSetOffOneBlastPerDelayAboveTheEnemyHit) {
    BoomBoost& boom = Take<BoomBoost>("BoomBoost");
    ::Enemy::Unit& a = Spawn("Zombie", {0, 0, 20});
    ::Enemy::Unit& b = Spawn("Zombie", {20, 0, 0});
    Frames(1);
    Critical(true);
    // Kept from before the hit, as the enemy may move in the frame that follows.
    const engine::Vec3 at = a.transform().position();
    Extension::AddDamage(EntityOf(a), 1.f, true);
    Frames(1);
    Critical(false);  // the blasts' own hits set off nothing more
    ASSERT_EQ(Spheres().size(), 1u);
    BoomSphere& sphere = *Spheres()[0];
    EXPECT_EQ(sphere.transform().parent(), nullptr) << "a free object";
    EXPECT_NEAR(engine::Distance(sphere.transform().position(), at + engine::Vec3(0, 1, 0)), 0.f, 1e-3f);
    // The sphere carries the skill's damage from the moment it goes off.
    EXPECT_FLOAT_EQ(sphere.damage(), boom.damage());

    Critical(true);
    // These hits land on the other enemy, so the pause belongs to the skill as a whole and not to
    // the enemy hit.
    for (int i = 0; i < 5; ++i) {  // within 0.3 s
        Extension::AddDamage(EntityOf(b), 1.f, true);
        Frames(1);
    }
    Critical(false);
    EXPECT_EQ(Spheres().size(), 1u);
    // Together with the five frames above, this takes the clock past the pause.
    Seconds(0.3);
    Critical(true);
    Extension::AddDamage(EntityOf(b), 1.f, true);
    Frames(1);
    Critical(false);
    // The first blast is still alive at this point, so the second makes two.
    EXPECT_EQ(Spheres().size(), 2u) << "the next critical hit after the pause";
    Seconds(1.6);
    EXPECT_EQ(Spheres().size(), 0u) << "each goes 1.5 s after it went off";
}

TEST_F(BoomBoostTest, TheBlastDamagesAndThrowsBackWhatItReachesWhileGrowing) {
    BoomBoost& boom = Take<BoomBoost>("BoomBoost");
    ::Enemy::Unit& hit = Spawn("Zombie", {0, 0, 20});
    ::Enemy::Unit& beside = Spawn("Ogre", {1.2f, 0, 20});
    ::Enemy::Unit& away = Spawn("Zombie", {0, 0, 30});
    Frames(1);
    // The critical hit has not landed yet, so this is what the enemy had lost beforehand.
    const float before = Lost(hit);
    // Measured on the ground, so a difference in height does not count as distance.
    const float gap = engine::Distance(Flat(beside.transform().position()), Flat(hit.transform().position()));
    Critical(true);
    Extension::AddDamage(EntityOf(hit), 1.f, true);
    Frames(1);
    // The blast does its damage in later frames; with the chance back at 0 those hits are plain
    // and add boom.damage() once.
    Critical(false);
    Seconds(0.3);
    // A critical hit doubles its damage, so the hit of 1 costs 2. The blast then adds its own
    // damage a single time, though it goes on growing over the enemy.
    EXPECT_NEAR(Lost(hit) - before, 2.f + boom.damage(), 1e-3f) << "the critical hit, then the blast";
    EXPECT_NEAR(Lost(beside), boom.damage(), 1e-3f) << "any enemy kind";
    EXPECT_EQ(Lost(away), 0.f);
    EXPECT_GT(engine::Distance(Flat(beside.transform().position()), Flat(hit.transform().position())), gap + 0.1f)
        << "thrown away from the blast";
    EXPECT_EQ(Hp().Value(), Max()) << "the hero is far off";
}

// Its own hits land while it grows, within the pause after it: critical as they may be, they
// set off no chain of blasts.
TEST_F(BoomBoostTest, ABlastsOwnCriticalHitsFallInsideThePauseAndSetOffNothing) {
    BoomBoost& boom = Take<BoomBoost>("BoomBoost");
    ::Enemy::Unit& hit = Spawn("Zombie", {0, 0, 20});
    Frames(1);
    // The chance stays at 100 to the end of this test, so the blast's own hit is critical as well.
    Critical(true);
    Extension::AddDamage(EntityOf(hit), 1.f, true);
    Frames(1);
    ASSERT_EQ(Spheres().size(), 1u);
    // The pause is long over but the first blast still lives, so a second one set off by its hits
    // would be counted beside it.
    Seconds(1.0);
    EXPECT_NEAR(Lost(hit), 2.f + 2.f * boom.damage(), 1e-3f) << "the blast's hit was critical too";
    EXPECT_EQ(Spheres().size(), 1u);
    // At 1.6 s the first blast has passed its 1.5 s, and an empty scene shows that no later one
    // took its place.
    Seconds(0.6);
    EXPECT_TRUE(Spheres().empty());
}

}  // namespace
}  // namespace PassiveTests
