// The level-up queue and the choice panels in a run: one pick per level with time stopped, the
// panel refilled for each pending level and closed after the last, the blast and the resume,
// the start-of-run pick, and a run that ends with a series open.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/LevelUpWorld.h"

#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Player/LevelUpExplosion.h"
#include "Scripts/Skills/Skill.h"

namespace LevelUpTests {
namespace {

using S::Upgrades::UpgradeState;

// Starts a run before each test and gives short access to the panel, the cards and the buttons
// around a pick. The UI helpers dereference what they find by path, so the run must have been
// started first.
struct LevelUpQueue : LevelUpWorld {
    void SetUp() override {
        LevelUpWorld::SetUp();
        StartRun();
    }
    // Enough experience for `levels` level-ups from a fresh record, applied this frame.
    void Gain(float amount) {
        Experience().Add(amount);
        Frames(1);
    }
    engine::ui::CanvasGroup& LevelUpGroup() {
        return *engine::ui::FindByPath("ChoosePanel/LevelUp")->GetComponent<engine::ui::CanvasGroup>();
    }
    std::string LevelText() {
        return engine::ui::FindByPath("ChoosePanel/LevelUp/Level")->GetComponent<engine::ui::Label>()->text();
    }
    // The count only grows, so a test has to compare it with an earlier reading to see that a card
    // opened again.
    int Opened(const std::string& card) {
        return engine::ui::FindByPath(card)->GetComponent<engine::Animator>()->TriggerCount("Open");
    }
    S::Pause::PauseButton& PauseButton() { return Get<S::Pause::PauseButton>(); }
    S::Pause::TimeScaleRevertService& TapToResume() { return Get<S::Pause::TimeScaleRevertService>(); }
    // Null as long as no blast has been made, which is how the tests tell whether one happened.
    Skills::Passive::SecondChanceSphere* Blast() {
        return Get<Infrastructure::Factories::PlayerFactory>().LevelUpExplosion->sphere();
    }
};

TEST_F(LevelUpQueue, ThreeLevelsAtOnceOpenThePanelOnceRefillItTwiceAndCloseItOnce) {
    ASSERT_TRUE(PauseButton().isShown());
    ASSERT_FALSE(TapToResume().isShown());
    // The sum is exactly the first three targets, so three levels are gained with no experience
    // left over.
    Gain(200.f + 600.f + 1800.f);
    EXPECT_EQ(Xp().VisualLevel.Value(), 4) << "the levels show at once";
    EXPECT_EQ(Xp().RealLevel.Value(), 2) << "the first pick is for level 2";
    EXPECT_EQ(Queue().estimateUpgrades(), 3);
    EXPECT_EQ(Queue().upgradeState(), UpgradeState::InProgress);

    Frames(1);  // the opening timer
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
    EXPECT_TRUE(Panel().isShown());
    EXPECT_EQ(LevelText(), "2");
    EXPECT_FALSE(PauseButton().isShown()) << "no pause over a pick";
    ASSERT_EQ(Offered().size(), 3u);
    int opened = Opened(LevelUpCard(1));

    // Picks one and two each refill the panel for the next level, so the label goes from 2 to 3
    // and then to 4. The third pick finds nothing pending, so the level stays at 4 and the series
    // ends.
    for (int pick = 1; pick <= 3; ++pick) {
        // Read before the click, because the click itself adds the skill.
        const int levels = OwnedLevels();
        ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(1))) << "pick " << pick;
        EXPECT_EQ(OwnedLevels(), levels + 1) << "the picked skill is added or levelled";
        if (pick < 3) {
            EXPECT_EQ(Xp().RealLevel.Value(), 2 + pick);
            EXPECT_EQ(LevelText(), std::to_string(2 + pick)) << "the level of the pick being made";
            EXPECT_GT(Opened(LevelUpCard(1)), opened) << "refilled cards replay their opening";
            opened = Opened(LevelUpCard(1));
            EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
            EXPECT_EQ(Blast(), nullptr);
            Frames(2);  // time stays stopped between picks
            EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
        }
    }
    EXPECT_EQ(Xp().RealLevel.Value(), 4);
    EXPECT_EQ(Queue().upgradeState(), UpgradeState::NotStarted);
    EXPECT_EQ(Queue().estimateUpgrades(), 0);
    EXPECT_NE(Blast(), nullptr) << "the level-up blast after the last pick";
    EXPECT_TRUE(TapToResume().isShown());
    EXPECT_FALSE(LevelUpGroup().interactable()) << "the closing panel takes no clicks";
    // The cards are still visible while the panel closes, so a late click must be refused or it
    // would count as a fourth pick.
    EXPECT_FALSE(engine::ui::ClickByPath(LevelUpCard(2)));
    EXPECT_EQ(Card(LevelUpCard(1)).button()->interactable(), false);

    // Frames pass but game time does not, so only the touch can set the run going.
    Frames(5);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f) << "the run waits for a touch";
    EXPECT_FALSE(PauseButton().isShown()) << "not before time runs again";
    PressJoystick();
    EXPECT_FALSE(TapToResume().isShown());
    EXPECT_TRUE(PauseButton().isShown());
    // Hidden by hand: a second run of the resume check would show it again.
    PauseButton().Disable();
    EXPECT_TRUE(Panel().isShown()) << "fading out";
    // The switch-off counts game time, which runs only since the joystick was pressed.
    Seconds(S::SkillChoose::SkillChoosePanelService::SwitchOffSeconds + 0.1);
    EXPECT_FALSE(Panel().isShown()) << "switched off 3 s of game time after the last pick";
    Frames(10);
    EXPECT_FALSE(PauseButton().isShown()) << "the resume check ran once";
}

// With a single level both level values reach 2 together, and the first pick is also the last, so
// the blast follows it directly.
TEST_F(LevelUpQueue, ASingleLevelIsOnePickThenTheBlastAndTheEndOfTheSeries) {
    Gain(200.f);
    Frames(1);
    ASSERT_TRUE(Panel().isShown());
    ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(2)));
    EXPECT_EQ(Xp().VisualLevel.Value(), 2);
    EXPECT_EQ(Xp().RealLevel.Value(), 2);
    EXPECT_NE(Blast(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f) << "until the joystick is pressed";
    PressJoystick();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_EQ(Queue().upgradeState(), UpgradeState::NotStarted);
}

TEST_F(LevelUpQueue, ANewSeriesWithinTheSwitchOffCancelsTheLastOnesSwitchOff) {
    constexpr double kSwitchOff = S::SkillChoose::SkillChoosePanelService::SwitchOffSeconds;
    Gain(200.f);
    Frames(1);
    ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(1)));
    PressJoystick();
    Seconds(1);  // game time: the first series' switch-off is 2 s away
    ASSERT_TRUE(Panel().isShown());
    // The second level costs 600, so this opens exactly one more pick.
    Gain(600.f);
    Frames(1);
    ASSERT_TRUE(LevelUpGroup().interactable()) << "the second series is open";
    ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(1)));
    PressJoystick();
    // Game time stands still during the second pick. This point is 2.5 s after it and 3.5 s after
    // the first one, so the first series' 3 s have run out; the next step reaches 3.1 s and passes
    // the second's own limit.
    Seconds(kSwitchOff - 0.5);
    EXPECT_TRUE(Panel().isShown()) << "past the first series' switch-off, which no longer fires";
    Seconds(0.6);
    EXPECT_FALSE(Panel().isShown()) << "the second series' own switch-off";
}

// The level shown moves to 3 at once, while the level being picked stays at 2 until its pick is
// made. The waiting level then refills the open panel, so time does not start again in between.
TEST_F(LevelUpQueue, ALevelReachedWhileAPickIsOpenWaitsItsTurn) {
    Gain(200.f);
    Frames(1);
    Gain(600.f);  // while the first pick is open
    EXPECT_EQ(Xp().VisualLevel.Value(), 3);
    EXPECT_EQ(Xp().RealLevel.Value(), 2);
    ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(1)));
    EXPECT_EQ(Xp().RealLevel.Value(), 3) << "refilled for the waiting level";
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
    ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(1)));
    PressJoystick();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);
}

// Covers the gap between the end of a series and the check that lets time run again. A level added
// there must start a new series, and the waiting check must not resume the run under the open
// panel.
TEST_F(LevelUpQueue, ALevelInTheFrameTimeComesBackStillOpensItsPanel) {
    Gain(200.f);
    Frames(1);
    ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(1)));  // the series ends; the resume check waits
    // Queues a level directly, without experience, so that it arrives before any frame has passed.
    Queue().AddLevel();  // before that check's frame
    Frames(1);
    EXPECT_EQ(Queue().upgradeState(), UpgradeState::InProgress);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
    EXPECT_TRUE(Panel().isShown());
    EXPECT_TRUE(LevelUpGroup().interactable());
    EXPECT_EQ(LevelText(), "3");
    EXPECT_TRUE(engine::ui::ClickByPath(LevelUpCard(1)));
    PressJoystick();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);
}

TEST_F(LevelUpQueue, ARunEndingWithASeriesOpenLeavesTheQueueIdleForTheNextRun) {
    Gain(200.f + 600.f);
    // The series has begun but its opening still waits for the next frame, so disabling must
    // cancel that timer as well as clear the two levels.
    Queue().Disable();  // as the run's end does, before the panel has opened
    Frames(2);
    EXPECT_EQ(Queue().upgradeState(), UpgradeState::NotStarted);
    EXPECT_EQ(Queue().estimateUpgrades(), 0);
    EXPECT_FALSE(Panel().isShown()) << "a pending opening never fires";
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);

    // A queue left idle must take a new level and open the panel as if nothing had happened
    // before.
    Queue().AddLevel();
    EXPECT_EQ(Queue().estimateUpgrades(), 1);
    Frames(1);
    EXPECT_TRUE(Panel().isShown());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
}

TEST_F(LevelUpQueue, ACardShowsANewSkillsNameAndDescriptionOrAnOwnedSkillsNextLevelAndItsChanges) {
    const auto& shotgun = rt.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Active/ShootGun");
    const auto& armor = rt.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Passive/ArmorBoost");
    // The hero already owns this skill at level 1, so the card has to offer level 3.
    Holder().AddSkill(shotgun);  // the start skill at level 2
    Panel().Show({&shotgun, &armor}, true);

    auto& owned = Card(LevelUpCard(1));
    EXPECT_EQ(owned.nameText(), "<color=#FFFFFF>Shotgun <color=#FFD700>lvl 3</color>");
    // From level 2 to 3 only the projectiles and the cooldown change.
    const std::string lines = owned.descriptionText();
    // One line break means two lines, one for each value that changes.
    ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    const std::string first = lines.substr(0, lines.find('\n'));
    const std::string second = lines.substr(lines.find('\n') + 1);
    // rfind with position 0 only looks at the start of the text, so this checks that the line
    // begins with the gold colour. The green part comes next and the white label last.
    EXPECT_EQ(first.rfind("<color=#FFD700>", 0), 0u) << first;
    EXPECT_NE(first.find("</color> <color=#00FF00>"), std::string::npos) << first;
    EXPECT_NE(first.find("</color> <color=#FFFFFF>Projectiles</color>"), std::string::npos) << first;
    EXPECT_NE(second.find("<color=#FFFFFF>Cooldown</color>"), std::string::npos) << second;

    auto& fresh = Card(LevelUpCard(2));
    EXPECT_EQ(fresh.nameText(), "<color=#FFFFFF>Armor Boost</color>");
    EXPECT_EQ(fresh.descriptionText(), armor.Description);
    const auto* background = fresh.object().GetComponent<engine::ui::Image>();
    EXPECT_EQ(background->sprite(), "Sprites/UI/PassiveSkillCard");
    EXPECT_EQ(owned.object().GetComponent<engine::ui::Image>()->sprite(), "Sprites/UI/ActiveSkillCard");
    EXPECT_FALSE(Card(LevelUpCard(3)).object().activeSelf()) << "cards beyond the offer stay hidden";
}

// With no card to click, nothing could end the pick, so Show itself has to finish it, or the run
// would stay stopped.
TEST_F(LevelUpQueue, AnEmptyOfferPassesThePickAndTheRunResumes) {
    ASSERT_FALSE(TapToResume().isShown());
    Panel().Show({}, true);
    EXPECT_FALSE(Panel().isShown());
    EXPECT_TRUE(TapToResume().isShown());
    EXPECT_EQ(Blast(), nullptr) << "no level was pending";
}

// The buddy is a plain local object and the only entry, so its SkillType alone is what Show can
// object to.
TEST_F(LevelUpQueue, ABuddyCannotBeShownOnASkillCard) {
    Infrastructure::StaticData::SkillData buddy;
    buddy.SkillType = Infrastructure::StaticData::SkillType::Buddy;
    EXPECT_THROW(Panel().Show({&buddy}, true), std::invalid_argument);
}

// Starts the run with a hero that owns no skill, which makes the opening pick appear during
// StartRun itself.
struct FirstPick : LevelUpWorld {
    void SetUp() override {
        LevelUpWorld::SetUp();
        StartRun("PlayerVariants/Bruiser");  // starts without skills
    }
};

// The opening pick uses its own panel and no pending level. That is why both level values stay at
// 1, no blast follows and the level-up panel stays closed throughout, although the run still waits
// for the joystick as after any series.
TEST_F(FirstPick, AHeroWithoutStartSkillsPicksItsFirstWeaponBeforeTheRunGoesOn) {
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
    EXPECT_TRUE(FirstTime().isShown());
    EXPECT_FALSE(Panel().isShown());
    // The first-run pool holds one weapon among passives: only it is dealt, so whichever card a
    // player takes, the hero can fight.
    const auto& shotgun = rt.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Active/ShootGun");
    ASSERT_EQ(Offered(true), (std::vector<const Infrastructure::StaticData::SkillData*>{&shotgun}));
    EXPECT_FALSE(Holder().Has(&shotgun)) << "nothing owned yet";
    // Only an owned skill shows a level on its card, so a first weapon must not.
    EXPECT_EQ(Card(FirstTimeCard(1)).nameText().find("lvl"), std::string::npos);

    ASSERT_TRUE(engine::ui::ClickByPath(FirstTimeCard(1)));
    EXPECT_EQ(Holder().ActiveSkills().size(), 1u);
    EXPECT_TRUE(Holder().Has(&shotgun));
    EXPECT_NE(Hero().object().GetComponentInChildren<::Skills::Skill>(), nullptr) << "the weapon is made under the hero";
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f) << "the run waits for a touch";
    PressJoystick();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f) << "the end of the opening resumes the run";
    EXPECT_EQ(Xp().VisualLevel.Value(), 1);
    EXPECT_EQ(Xp().RealLevel.Value(), 1);
    EXPECT_EQ(Get<Infrastructure::Factories::PlayerFactory>().LevelUpExplosion->sphere(), nullptr) << "no blast";
    EXPECT_FALSE(engine::ui::ClickByPath(FirstTimeCard(2))) << "no other card was dealt";
    EXPECT_FALSE(Panel().isShown()) << "the level-up panel's close does nothing";
    // Just past the 3 s of game time after which the closing panel is switched off.
    Seconds(3.1);
    EXPECT_FALSE(FirstTime().isShown());

    // 200 is exactly the first target. One frame applies it and the next runs the timer that opens
    // the panel.
    Experience().Add(200.f);  // later levels use the level-up panel as usual
    Frames(2);
    EXPECT_TRUE(Panel().isShown());
}

}  // namespace
}  // namespace LevelUpTests
