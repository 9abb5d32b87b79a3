// Life steal: the skill marks the hero's entity and adds to the current life steal level by
// level; a critical hit on an enemy heals its share of the damage, at least 1 hit point and at
// most the missing ones, once per 0.3 s.
#include <string>
#include <vector>

#include "engine/FloatingNumbers.h"

#include "PassiveRunWorld.h"
#include "Scripts/Ecs/Components/Skills/Vampire/VampireComponent.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Skills/Passive/VampireGlasses.h"

namespace PassiveTests {
namespace {

using Ecs::Components::Skills::Vampire::VampireComponent;
using Skills::Passive::VampireGlasses;

// The tests reach the heal in two ways: by calling the skill directly, which leaves out the pause
// between heals, and by sending damage through the entity world, which includes it.
class VampireTest : public PassiveRun {
protected:
    float Modifier(int level) { return Passive("VampireGlasses").GetFloatModificator(UpgradeType::Vampirism, level); }
    // The current value is where the skill puts its bonus; the tests also assign it directly to
    // get a round share to calculate with.
    float Vampirism() { return Stat(UpgradeType::Vampirism).Value(); }
    int Numbers() {
        std::vector<engine::FloatingNumber*> numbers;
        rt.scene().FindAll(numbers);
        return static_cast<int>(numbers.size());
    }
};

TEST_F(VampireTest, EachLevelAddsToTheCurrentLifeStealAndTheHeroEntityPointsAtTheSkill) {
    const float before = Vampirism();
    const float percentage = Stats().GetUpgradableFloat(UpgradeType::Vampirism).Value();
    VampireGlasses& skill = Take<VampireGlasses>("VampireGlasses");
    // The component holds the skill by its interface. A base class pointer may have another
    // address than the object, so the skill is cast to the interface before the two are compared.
    EXPECT_EQ(World().Get<VampireComponent>(Factory().PlayerEntity).VampireGlasses.get(),
              static_cast<Ecs::Components::Skills::Vampire::IVampire*>(&skill));
    for (int level = 1; level <= 3; ++level) {
        // Level 1 was already taken above; another pick here would put the skill one level ahead
        // of the loop.
        if (level > 1) Take<VampireGlasses>("VampireGlasses");
        EXPECT_NEAR(Vampirism() - before, Modifier(level), 1e-4f) << level;
    }
    EXPECT_FLOAT_EQ(Stats().GetUpgradableFloat(UpgradeType::Vampirism).Value(), percentage) << "the percentage is untouched";
}

TEST_F(VampireTest, AHealIsTheShareClampedToOneAndTheMissingHitPoints) {
    VampireGlasses& skill = Take<VampireGlasses>("VampireGlasses");
    Stat(UpgradeType::Vampirism) = 10.f;
    struct Case {
        float hp, damage, healed;
        int numbers;
    };
    // At 10 % a hit of 4 gives 0.4 and is raised to 1, a hit of 100 gives 10, and with 97 hit
    // points that is cut to the missing 3. At 99.5 less than the minimum of 1 is missing, so there
    // is no heal and no number.
    for (const Case& c : {Case{99.5f, 100, 0, 0}, Case{100, 100, 0, 0}, Case{50, 4, 1, 1}, Case{50, 100, 10, 1},
                          Case{97, 100, 3, 1}, Case{98.5f, 0.1f, 1, 1}}) {
        Hp() = c.hp;
        // Numbers of earlier cases may still be in the scene, so only the increase is compared.
        const int shown = Numbers();
        skill.Vampire(c.damage);
        EXPECT_FLOAT_EQ(Hp().Value() - c.hp, c.healed) << "at " << c.hp << " hit points, damage " << c.damage;
        EXPECT_EQ(Numbers() - shown, c.numbers) << "at " << c.hp << " hit points, damage " << c.damage;
    }
}

TEST_F(VampireTest, CriticalHitsOnEnemiesHealOncePerDelay) {
    Take<VampireGlasses>("VampireGlasses");
    Stat(UpgradeType::Vampirism) = 10.f;
    Stat(UpgradeType::CriticalChance) = 100.f;
    Stat(UpgradeType::CriticalMultiplier) = 2.f;
    const ecs::Entity enemy = EntityOf(Spawn("Zombie", {0, 0, 20}));
    Hp() = 50.f;
    Ecs::Helper::Extension::AddDamage(enemy, 30.f, true);
    Frames(1);
    EXPECT_FLOAT_EQ(Hp().Value(), 56.f) << "10 % of the doubled 30";
    for (int i = 0; i < 5; ++i) {  // within 0.3 s of it
        Ecs::Helper::Extension::AddDamage(enemy, 30.f, true);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Hp().Value(), 56.f);
    // The expected 62 is one more heal of 6 on top of 56, so the five hits inside the pause are
    // dropped and not saved up for later.
    Seconds(0.3);
    Ecs::Helper::Extension::AddDamage(enemy, 30.f, true);
    Frames(1);
    EXPECT_FLOAT_EQ(Hp().Value(), 62.f) << "the next critical hit after the pause heals at once";
    Ecs::Helper::Extension::AddDamage(enemy, 30.f, false);
    // Longer than the pause, so the missing heal is due to the hit not being critical and not to
    // the delay.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Hp().Value(), 62.f) << "a plain hit heals nothing";
}

}  // namespace
}  // namespace PassiveTests
