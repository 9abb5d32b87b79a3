// Pausing a run: the pause button and menu with a card per skill slot and the privacy link;
// the tap-to-resume overlay that only the joystick's press lifts; the drag hint.
#include <gtest/gtest.h>

#include "game/Scripts/Infrastructure/Services/UI/RunScreensWorld.h"

namespace RunScreenTests {
namespace {

using S::Pause::PauseInfoPlate;

// Drives the pause screens of a started run through clicks, key and joystick presses and skill
// changes, then reads back the time scale, the cards and the overlays. SetUp begins a Ranger run
// for each test, so the start skill already fills the first active card. The time scale is the
// state the screens share: pausing or picking a level sets it to 0, and Continue or a joystick
// press under the overlay sets it to 1. Skill changes go in through Holder(), which shows that the
// menu's cards follow the hero's skills by themselves.
struct Pause : RunScreensWorld {
    void SetUp() override {
        RunScreensWorld::SetUp();
        StartRun("PlayerVariants/Ranger");
    }
    engine::ui::Image& Background(PauseInfoPlate& plate) { return *plate.GetComponent<engine::ui::Image>(); }
    engine::ui::Label& Name(PauseInfoPlate& plate) {
        return *plate.object().transform().Find("Name")->object().GetComponent<engine::ui::Label>();
    }
};

TEST_F(Pause, TheButtonStopsTimeAndOpensTheMenuAndContinueAlwaysResumesAtFullSpeed) {
    ASSERT_TRUE(PauseButton().isShown()) << "a hero with start skills plays at once";
    EXPECT_FALSE(Menu().isShown());
    // The second round starts at 0.3, so a Continue that brought back the earlier scale would fail
    // there; only a fixed 1 passes both rounds.
    for (float before : {1.f, 0.3f}) {
        engine::Time::SetScale(before);
        ASSERT_TRUE(engine::ui::ClickByPath("PauseButton/Button"));
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
        EXPECT_TRUE(Menu().isShown());
        const double now = engine::Time::Now();
        Frames(10);
        EXPECT_DOUBLE_EQ(engine::Time::Now(), now) << "the run stands still behind the menu";
        ASSERT_TRUE(engine::ui::ClickByPath("PauseScrean/ContinueButton"));
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f) << "whatever it was before";
        EXPECT_FALSE(Menu().isShown());
    }
    // Key O loses the run.
    Press(engine::Key::O);
    EXPECT_FALSE(PauseButton().isShown()) << "gone with the run";
}

TEST_F(Pause, TheMenuHasTwoEquallyLongRowsOfCardsWithBlankPlacesBeyondASlotCount) {
    // Three active slots and one passive: both rows take the longer length, 3, so the passive row
    // is one empty card and two blanks.
    Menu().CreatePlates(3, 1);
    ASSERT_EQ(Menu().activeInfoPlates().size(), 3u);
    ASSERT_EQ(Menu().passiveInfoPlates().size(), 3u);
    for (const auto& plate : Menu().activeInfoPlates()) {
        EXPECT_TRUE(Background(*plate).enabled());
        EXPECT_EQ(Background(*plate).sprite(), "PausePlates/ActiveEmpty");
    }
    EXPECT_TRUE(Background(*Menu().passiveInfoPlates()[0]).enabled());
    EXPECT_EQ(Background(*Menu().passiveInfoPlates()[0]).sprite(), "PausePlates/PassiveEmpty");
    // A blank still counts as a plate and only has its background image off, so the length of the
    // list does not tell how many slots the hero has.
    EXPECT_FALSE(Background(*Menu().passiveInfoPlates()[1]).enabled()) << "blank";
    EXPECT_FALSE(Background(*Menu().passiveInfoPlates()[2]).enabled()) << "blank";
    // With no slots both rows end up empty, so a further call replaces the earlier plates instead
    // of adding to them.
    Menu().CreatePlates(0, 0);
    EXPECT_TRUE(Menu().activeInfoPlates().empty());
    EXPECT_TRUE(Menu().passiveInfoPlates().empty());
}

TEST_F(Pause, ACardShowsTheSkillsNameInCapitalsWithItsLevelAndFollowsEveryLevel) {
    const SkillData& shotgun = Skill("Skills/Active/ShootGun");
    PauseInfoPlate& card = *Menu().activeInfoPlates().at(0);
    // Compares addresses, which works because loading the same path gives the same SkillData
    // object each time.
    ASSERT_EQ(card.SkillData, &shotgun) << "the start skill";
    EXPECT_EQ(Background(card).sprite(), "PausePlates/Active");
    std::string upper = shotgun.SkillName;
    // toupper is undefined for negative values, and a plain char may be negative, hence the cast
    // to unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(Name(card).text(), "<color=#FFFFFF>" + upper + " <color=#FFD700>lvl 1</color>");
    // Adding a skill the hero already has raises its level and takes no further card: 1 + 3 = 4.
    for (int i = 0; i < 3; ++i) Holder().AddSkill(&shotgun);
    EXPECT_EQ(Name(card).text(), "<color=#FFFFFF>" + upper + " <color=#FFD700>lvl 4</color>");
    EXPECT_EQ(Name(card).plainText(), upper + " lvl 4");
}

TEST_F(Pause, AGivenUpSkillLeavesAnEmptyCardInItsPlaceForTheNextSkillOfItsType) {
    const SkillData* damage = &Skill("Skills/Passive/DamageBoost");
    const SkillData* armor = &Skill("Skills/Passive/ArmorBoost");
    const SkillData* speed = &Skill("Skills/Passive/SpeedBoost");
    for (const SkillData* skill : {damage, armor, speed}) Holder().AddSkill(skill);
    const auto& cards = Menu().passiveInfoPlates();
    // Read from the armor card, the neighbour of the one about to be freed, to show that replacing
    // card 0 does not shift the row.
    const int sibling = cards.at(1)->transform().siblingIndex();
    Holder().RemoveSkill(damage);
    EXPECT_EQ(cards.at(0)->SkillData, nullptr);
    EXPECT_EQ(Background(*cards.at(0)).sprite(), "PausePlates/PassiveEmpty");
    EXPECT_EQ(cards.at(1)->SkillData, armor);
    Frames(1);  // the old card is gone at the frame's end and the places close up
    EXPECT_EQ(cards.at(1)->transform().siblingIndex(), sibling);
    // Armor and speed still hold cards 1 and 2, so the new skill must go back to 0 and not behind
    // them.
    Holder().AddSkill(&Skill("Skills/Passive/HealthBoost"));
    EXPECT_EQ(cards.at(0)->SkillData, &Skill("Skills/Passive/HealthBoost")) << "the first empty card of the list";
}

TEST_F(Pause, ThePrivacyLinkOpensOnlyAnHttpsAddress) {
    EXPECT_FALSE(engine::ui::ClickByPath("PauseScrean/Privacy")) << "only in the open menu";
    ASSERT_TRUE(engine::ui::ClickByPath("PauseButton/Button"));
    ASSERT_TRUE(engine::ui::ClickByPath("PauseScrean/Privacy"));
    ASSERT_EQ(rt.app().openedUrls().size(), 1u);
    EXPECT_EQ(rt.app().openedUrls()[0].rfind("https://", 0), 0u);

    const engine::Json plain = engine::Json::parse(R"({"_privacyPolicyUrl": "http://example.com/privacy"})");
    engine::FieldReader reader(plain, "menu");
    // Overwrites the menu's address with a plain http one. OpenGDPR must then leave the count at
    // the 1 opened above.
    Menu().VisitFields(reader);
    Menu().OpenGDPR();
    EXPECT_EQ(rt.app().openedUrls().size(), 1u) << "not opened";
}

TEST_F(Pause, AfterAPickTheRunWaitsForAJoystickPressAndNothingElse) {
    PickALevel();
    EXPECT_TRUE(TapToResume().isShown());
    // Two seconds without input rule out a timer that would lift the overlay by itself.
    Seconds(2);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f) << "time stays stopped";
    PressJoystick();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_FALSE(TapToResume().isShown());
}

TEST_F(Pause, AJoystickPressWithTheOverlayDownChangesNothing) {
    // Here the menu holds the scale at 0, not the overlay, so the press has nothing to lift.
    ASSERT_TRUE(engine::ui::ClickByPath("PauseButton/Button"));
    PressJoystick();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f) << "the pause menu is no tap-to-resume";
    EXPECT_FALSE(TapToResume().isShown());
}

TEST_F(Pause, TheDragHintFadesInWhileTimeStandsStillAndOutOnceItRuns) {
    EXPECT_FLOAT_EQ(DragHint().alpha(), 0.f);
    PickALevel();
    Seconds(2.1);  // on real time: out (already) in 1 s, then in over 1 s
    EXPECT_GT(DragHint().alpha(), 0.95f);
    // The press sets time running again, which turns the fade round.
    PressJoystick();
    Seconds(0.6);
    EXPECT_LT(DragHint().alpha(), 0.05f);
}

}  // namespace
}  // namespace RunScreenTests
