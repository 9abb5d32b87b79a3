// The in-run skill strip: one slot per slot of the hero variant, active first; slots fill in
// order and a given-up skill leaves a free slot in its place; the level label and its animation;
// the cooldown overlay; the strip's state between runs.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Animator.h"
#include "game/Scripts/Infrastructure/Services/UI/RunScreensWorld.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Skills/Periodical.h"

namespace RunScreenTests {
namespace {

using S::SkillScreen::SkillIcon;

// Checks that the in-run skill strip follows the hero's skills. Tests change skills through
// Holder(): a new one takes the first free slot of its type, a repeated one raises the level in
// its slot, and a removed one leaves a free slot in its place. The cooldown overlay follows the
// skill's CooldownProgress instead. Removing a skill replaces the slot object, so Slot() has to be
// called again afterwards and an older SkillIcon reference must not be used.
struct SkillStrip : RunScreensWorld {
    void SetUp() override {
        RunScreensWorld::SetUp();
        StartRun("PlayerVariants/Ranger");  // 4 active and 4 passive slots, the shotgun to start
    }
    SkillIcon& Slot(bool active, size_t i) {
        return *(active ? Strip().activeSkillIcons() : Strip().passiveSkillIcons()).at(i);
    }
    engine::ui::Label& LevelLabel(SkillIcon& slot) {
        return *slot.object().transform().Find("Badge/Level")->object().GetComponent<engine::ui::Label>();
    }
    engine::ui::Image& Cooldown(SkillIcon& slot) {
        return *slot.object().transform().Find("Cooldown")->object().GetComponent<engine::ui::Image>();
    }
    // The holder gives out the base Skill, and the cast reaches Cooldown and CooldownProgress. The
    // object belongs to one ownership of the skill, so fetch it again after a remove and add.
    Skills::Periodical& Shotgun() {
        Skills::Skill* skill = nullptr;
        EXPECT_TRUE(Holder().Has(&Skill("Skills/Active/ShootGun"), &skill));
        return *dynamic_cast<Skills::Periodical*>(skill);
    }
};

TEST_F(SkillStrip, ShowsTheVariantsSlotsActiveFirstWithTheStartSkillInTheFirst) {
    EXPECT_TRUE(Strip().isShown());
    // Asserted before the loop, which reads four slots of each type.
    ASSERT_EQ(Strip().activeSkillIcons().size(), 4u);
    ASSERT_EQ(Strip().passiveSkillIcons().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Slot(true, i).transform().siblingIndex(), static_cast<int>(i)) << "actives come first";
        // Both types share one parent, so passive slot 0 is sibling 4 and passive slot 3 is
        // sibling 7.
        EXPECT_EQ(Slot(false, i).transform().siblingIndex(), static_cast<int>(4 + i));
    }
    const SkillData* shotgun = &Skill("Skills/Active/ShootGun");
    EXPECT_EQ(Shown(true), (std::vector<const SkillData*>{shotgun, nullptr, nullptr, nullptr}));
    EXPECT_TRUE(Slot(true, 0).IsSet);
    EXPECT_EQ(LevelLabel(Slot(true, 0)).text(), "lvl 1");
    EXPECT_TRUE(Slot(true, 0).object().transform().Find("Badge")->object().activeSelf());
    EXPECT_TRUE(Slot(true, 0).object().transform().Find("Icon")->object().GetComponent<engine::ui::Image>()->enabled());
    // A free slot hides the badge with the level but keeps its own image, which shows the free
    // sprite of its type.
    EXPECT_FALSE(Slot(true, 1).object().transform().Find("Badge")->object().activeSelf()) << "a free slot";
    EXPECT_EQ(Slot(true, 1).object().GetComponent<engine::ui::Image>()->sprite(), "SkillSlots/ActiveFree");
    EXPECT_EQ(Slot(false, 0).object().GetComponent<engine::ui::Image>()->sprite(), "SkillSlots/PassiveFree");
    EXPECT_EQ(Slot(true, 0).object().GetComponent<engine::ui::Image>()->sprite(), "SkillSlots/Active");
}

TEST_F(SkillStrip, PassivesFillInOrderAndAGivenUpSkillsSlotIsTheNextToFill) {
    const SkillData* damage = &Skill("Skills/Passive/DamageBoost");
    const SkillData* armor = &Skill("Skills/Passive/ArmorBoost");
    const SkillData* speed = &Skill("Skills/Passive/SpeedBoost");
    const SkillData* health = &Skill("Skills/Passive/HealthBoost");
    for (const SkillData* skill : {damage, armor, speed}) Holder().AddSkill(skill);
    EXPECT_EQ(Shown(false), (std::vector<const SkillData*>{damage, armor, speed, nullptr}));

    // Read before the removal and compared twice: at once, when the old slot may still be there
    // beside the new one, and after a frame, when it is gone.
    const int sibling = Slot(false, 1).transform().siblingIndex();
    Holder().RemoveSkill(armor);
    EXPECT_EQ(Shown(false), (std::vector<const SkillData*>{damage, nullptr, speed, nullptr}));
    EXPECT_FALSE(Slot(false, 1).IsSet);
    EXPECT_EQ(Slot(false, 1).transform().siblingIndex(), sibling) << "the free slot takes the old one's place";
    EXPECT_EQ(Slot(false, 1).object().GetComponent<engine::ui::Image>()->sprite(), "SkillSlots/PassiveFree");

    Holder().AddSkill(health);
    EXPECT_EQ(Shown(false), (std::vector<const SkillData*>{damage, health, speed, nullptr}))
        << "the second place, not the fourth";
    Frames(1);  // the old slot is gone at the frame's end and the places close up
    EXPECT_EQ(Slot(false, 1).transform().siblingIndex(), sibling);
}

TEST_F(SkillStrip, ANewSkillWithEverySlotOfItsTypeTakenIsAnError) {
    for (const char* path : {"Skills/Passive/DamageBoost", "Skills/Passive/ArmorBoost", "Skills/Passive/SpeedBoost",
                             "Skills/Passive/HealthBoost"})
        Holder().AddSkill(&Skill(path));
    Skills::Skill* owned = nullptr;
    ASSERT_TRUE(Holder().Has(&Skill("Skills/Passive/DamageBoost"), &owned));
    // The skill goes straight to the strip, past the holder. All four passive slots are taken, so
    // there is no place for it, even though the same skill is already shown.
    EXPECT_THROW(Strip().AddSkill(*owned), std::out_of_range);
}

TEST_F(SkillStrip, EveryLevelRewritesTheLabelAndPlaysTheSlotsAnimation) {
    // Raising a level keeps the slot object, so this reference stays valid through the loop.
    SkillIcon& slot = Slot(true, 0);
    auto* animator = slot.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The first level has already played the animation, so later plays are counted from here:
    // level 4 must give played + 3.
    const int played = animator->TriggerCount(SkillIcon::Update);
    EXPECT_GE(played, 1) << "the first level plays it too";
    for (int level = 2; level <= 4; ++level) {
        Holder().AddSkill(&Skill("Skills/Active/ShootGun"));
        EXPECT_EQ(LevelLabel(slot).text(), "lvl " + std::to_string(level));
        EXPECT_EQ(animator->TriggerCount(SkillIcon::Update), played + level - 1);
    }
}

TEST_F(SkillStrip, TheCooldownOverlayEmptiesAsTheCooldownRunsUnlessTheCooldownIsShort) {
    struct Case {
        float cooldown;
        float fillAt30Percent;  // after the progress reaches 0.3
        float alpha;            // of the overlay afterwards
        bool followsLater;      // later progress still moves the overlay
    };
    const float authoredAlpha = 0.65f;
    // The overlay shows what is left of the cooldown: 1 - 0.3 = 0.7 at a progress of 0.3. A
    // cooldown of 0.4 keeps the authored alpha, 0.3 gets an alpha of 0.5, and 0.2 or 0.05 empties
    // the overlay and ends its updates.
    for (const Case& c : {Case{1.0f, 0.7f, authoredAlpha, true}, Case{0.4f, 0.7f, authoredAlpha, true},
                          Case{0.3f, 0.7f, 0.5f, true}, Case{0.2f, 0.f, authoredAlpha, false},
                          Case{0.05f, 0.f, authoredAlpha, false}}) {
        // A fresh slot for each case: the rules drop the subscription or halve the alpha for good.
        Holder().RemoveSkill(&Skill("Skills/Active/ShootGun"));
        Holder().AddSkill(&Skill("Skills/Active/ShootGun"));
        SkillIcon& slot = Slot(true, 0);
        Skills::Periodical& shotgun = Shotgun();
        // Set before the progress, because the overlay applies the rule for short cooldowns when
        // the progress changes.
        shotgun.Cooldown = c.cooldown;
        shotgun.CooldownProgress.SetValue(0.3f);
        EXPECT_NEAR(Cooldown(slot).fillAmount(), c.fillAt30Percent, 1e-5f) << c.cooldown;
        EXPECT_NEAR(Cooldown(slot).alpha(), c.alpha, 1e-5f) << c.cooldown;
        // A long cooldown now does not bring a dropped overlay back: at 0.9 one that still follows
        // shows 1 - 0.9 = 0.1, and a dropped one stays at 0.
        shotgun.Cooldown = 1.f;
        shotgun.CooldownProgress.SetValue(0.9f);
        EXPECT_NEAR(Cooldown(slot).fillAmount(), c.followsLater ? 0.1f : 0.f, 1e-5f) << c.cooldown;
    }
}

TEST_F(SkillStrip, TheRunsEndHidesTheStripAndTheNextRunStartsWithFreshSlots) {
    Holder().AddSkill(&Skill("Skills/Passive/DamageBoost"));
    SkillIcon& slot = Slot(true, 0);
    Shotgun().Cooldown = 1.f;
    Shotgun().CooldownProgress.SetValue(0.5f);
    // Makes sure the overlay is partly filled, so that the 0 after the run is a real reset.
    ASSERT_GT(Cooldown(slot).fillAmount(), 0.f);

    Press(engine::Key::O);  // a loss ends the run
    EXPECT_FALSE(Strip().isShown());
    // The end of the run clears the slot but does not destroy it, so the reference can still be
    // read here.
    EXPECT_FALSE(slot.object().transform().Find("Badge")->object().activeSelf());
    EXPECT_FLOAT_EQ(Cooldown(slot).fillAmount(), 0.f);

    // Enable empties both lists and adds no slots, so the old slot reference must not be used from
    // here on.
    Strip().Enable();
    EXPECT_TRUE(Strip().isShown());
    EXPECT_TRUE(Strip().activeSkillIcons().empty());
    EXPECT_TRUE(Strip().passiveSkillIcons().empty());
}

// The strip's coin counter is the coin screen beside it.
TEST_F(SkillStrip, TheCoinCounterShowsTheSavedCoinsPlusTheRunsCoins) {
    auto& stats = Get<S::PersistentProgressService>().Progress().GameStats;
    auto& count = *engine::ui::FindByPath("Money/Plate/Amount")->GetComponent<engine::ui::Label>();
    // The counter shows the sum, 120 + 15 = 135. A change of either number alone has to rewrite
    // it: 120 + 16 = 136, then 0 + 16 = 16.
    stats.Coins = 120;
    stats.LevelCoins = 15;
    EXPECT_EQ(count.text(), "135");
    stats.LevelCoins = 16;
    EXPECT_EQ(count.text(), "136");
    stats.Coins = 0;
    EXPECT_EQ(count.text(), "16");
}

}  // namespace
}  // namespace RunScreenTests
