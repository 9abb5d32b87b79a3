// The hero choice on the shipped start screen: the hero made for the saved choice, the cards,
// the "new" marks and the counter, choosing through the cards' buttons and the start button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/GameLoopWorld.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChoosePlate.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChooseService.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Player/PlayerDisabler.h"

namespace PlayerChooseTests {
namespace {

using Infrastructure::Factories::PlayerFactory;
using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::PurchasedVariants;
using Infrastructure::Services::PlayerChoose::PlayerChoosePlate;
using Infrastructure::Services::PlayerChoose::PlayerChooseService;
using Infrastructure::StaticData::PlayerVariant;

// The shipped order: Ranger (free, default), Bruiser, Scout, Gunner.
const char* const kOrder[] = {"PlayerVariants/Ranger", "PlayerVariants/Bruiser", "PlayerVariants/Scout",
                              "PlayerVariants/Gunner"};

// Tests the hero choice on the start screen in both directions. In one, a test writes the saved
// PurchasedVariants record and calls RefreshPlates to redraw the cards, or Reenter to have the
// hero made again. In the other, a tap on an owned card updates the record, replaces the hero and
// closes the grid. The record keeps owned flags, played flags and the last choice, all by the
// variant's UniqueId, while cards and factory point at the variant objects, which the tests
// compare by address.
struct HeroChoice : GameLoopTests::GameLoopWorld {
  void SetUp() override { OpenDevelop(); }

  // Loading a path again gives the same object, which the address comparisons below rely on.
  const PlayerVariant& Variant(const char* path) { return rt.resources().Load<PlayerVariant>(path); }
  const std::string& Id(const char* path) { return Variant(path).UniqueId; }
  // A reference into the live progress: a write here is what the game reads next, and a test that
  // wants to compare with an earlier state has to take a copy.
  PurchasedVariants& Saved() { return Get<PersistentProgressService>().Progress().PurchasedVariants; }
  PlayerChooseService& Screen() { return Get<PlayerChooseService>(); }
  PlayerFactory& Heroes() { return Get<PlayerFactory>(); }

  // Back to the hero choice, as after a run.
  void Reenter() { Machine().Enter<Infrastructure::StateMachine::States::ResetState>(); }

  // Searches on every call because a refresh replaces the cards, so a card reference should not be
  // kept across one. With no match it records a failure and returns the first card, which lets the
  // test go on but needs at least one card to exist.
  PlayerChoosePlate& Card(const char* path) {
    for (const auto& handle : Screen().plates())
      if (PlayerChoosePlate* plate = handle.get(); plate && plate->playerVariant() == &Variant(path)) return *plate;
    ADD_FAILURE() << "no card for " << path;
    return *Screen().plates().front().get();
  }
  // Has to find objects that are switched off too, since Shown uses it to report a hidden panel.
  engine::SceneObject& At(const std::string& path) {
    engine::SceneObject* object = engine::ui::FindByPath("StartScreen/" + path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // activeInHierarchy takes the parents into account, so an object that is on under a hidden
  // parent counts as not shown.
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  std::string Counter() { return At("CurrentPlayerPlate/Characters/Counter").GetComponent<engine::ui::Label>()->text(); }
  // The player opens the grid and taps the card, as on screen.
  bool Tap(const char* path) {
    // The grid must open before its card can be clicked. The result tells whether the click
    // landed, not whether the hero was chosen: a tap on a locked card also returns true.
    if (!engine::ui::ClickByPath("StartScreen/CurrentPlayerPlate/Characters")) return false;
    return Card(path).button()->Click();
  }
};

TEST_F(HeroChoice, OpensWithTheDefaultHeroSwitchedOffOnTheGround) {
  PlayerFactory& heroes = Heroes();
  ASSERT_NE(heroes.Player.get(), nullptr);
  EXPECT_EQ(heroes.currentPlayerVariant(), &Variant("PlayerVariants/Ranger"));
  EXPECT_EQ(heroes.PlayerTransform->position(), heroes.spawnPoint());
  EXPECT_TRUE(Screen().isShown());
  EXPECT_TRUE(Shown("CurrentPlayerPlate"));
  // The screen opens on the plate of the current hero; the grid waits for a click on Characters.
  EXPECT_FALSE(Shown("CharactersPanel"));
  EXPECT_EQ(At("CurrentPlayerPlate/PlayerImage").GetComponent<engine::ui::Image>()->sprite(), "Sprites/Heroes/Ranger");
}

TEST_F(HeroChoice, EnableMakesTheHeroOfTheLastChoice) {
  // Both entries are written before Reenter, because the hero is made from the record on entry.
  Saved().PurchasedVariant[Id("PlayerVariants/Scout")] = true;
  Saved().LastPlayedId = Id("PlayerVariants/Scout");
  // Kept only to compare addresses; it must not be dereferenced after Reenter, which replaces the
  // hero.
  engine::SceneObject* before = Heroes().Player.get();
  Reenter();
  EXPECT_EQ(Heroes().currentPlayerVariant(), &Variant("PlayerVariants/Scout"));
  ASSERT_NE(Heroes().Player.get(), nullptr);
  EXPECT_NE(Heroes().Player.get(), before) << "the old hero is replaced";
  EXPECT_EQ(At("CurrentPlayerPlate/PlayerImage").GetComponent<engine::ui::Image>()->sprite(), "Sprites/Heroes/Scout");
  // Lets the frame end, so the replaced hero is gone before the count.
  Frames(1);
  std::vector<Player::PlayerDisabler*> heroes;
  rt.scene().FindAll(heroes, true);
  EXPECT_EQ(heroes.size(), 1u) << "one hero on the ground";
}

// A saved choice that names no shipped variant.
struct Fallback {
  std::vector<const char*> owned;
  const char* expected;
};

TEST_F(HeroChoice, AnUnknownLastChoiceFallsBackToTheFirstOwnedThenTheFirst) {
  // In the second case Ranger comes first in the order but is not owned, so Scout wins. In the
  // third nobody is owned and the first of the order is used all the same.
  const Fallback cases[] = {
      {{"PlayerVariants/Ranger", "PlayerVariants/Scout"}, "PlayerVariants/Ranger"},
      {{"PlayerVariants/Scout", "PlayerVariants/Gunner"}, "PlayerVariants/Scout"},
      {{}, "PlayerVariants/Ranger"},
  };
  for (const Fallback& c : cases) {
    // Clears every flag first, or the heroes owned in the previous case would decide this one.
    for (const char* path : kOrder) Saved().PurchasedVariant[Id(path)] = false;
    for (const char* path : c.owned) Saved().PurchasedVariant[Id(path)] = true;
    Saved().LastPlayedId = "withdrawn-variant";
    Reenter();
    EXPECT_EQ(Heroes().currentPlayerVariant(), &Variant(c.expected)) << c.expected;
    // The fallback is also written to the record, where it takes the place of the unknown id.
    EXPECT_EQ(Saved().LastPlayedId, Id(c.expected));
  }
}

TEST_F(HeroChoice, ShowsEveryVariantInOrderOwnedOrLockedWithTheChoiceSelected) {
  // Ranger is owned from the start and Scout stands at index 2 of kOrder, which gives the "0 or 2"
  // used for owned below.
  Saved().PurchasedVariant[Id("PlayerVariants/Scout")] = true;
  Screen().RefreshPlates();
  // The cards of the earlier refresh leave the grid at the frame's end; without this frame the
  // child count at the end of the test could include them.
  Frames(1);
  // Stops here on a mismatch, because the loop indexes the plates by the position in kOrder.
  ASSERT_EQ(Screen().plates().size(), std::size(kOrder));
  for (size_t i = 0; i < std::size(kOrder); ++i) {
    PlayerChoosePlate& card = *Screen().plates()[i].get();
    const PlayerVariant& variant = Variant(kOrder[i]);
    EXPECT_EQ(card.playerVariant(), &variant);
    const bool owned = i == 0 || i == 2;
    EXPECT_EQ(card.bought(), owned) << kOrder[i];
    EXPECT_EQ(card.showsLocked(), !owned) << kOrder[i];
    auto* icon = card.object().transform().Find("Icon")->object().GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->sprite(), owned ? variant.Price.OpenIcon : variant.Price.CloseIcon);
    auto& description = card.object().transform().Find("Description")->object();
    // A locked card hides its description, so the text is compared for owned cards only.
    EXPECT_EQ(description.activeSelf(), owned);
    if (owned) {
      EXPECT_EQ(description.GetComponent<engine::ui::Label>()->text(), variant.Price.Description);
    }
    // Owning Scout does not select it: the last choice is still Ranger, so index 0 alone may have
    // the selected sprite.
    EXPECT_EQ(card.GetComponent<engine::ui::Image>()->sprite() == "Sprites/UI/HeroCardSelected", i == 0)
        << "only the chosen variant's card is selected";
  }
  // The cards of earlier refreshes are gone: one card per variant under the grid.
  EXPECT_EQ(At("CharactersPanel").transform().children().size(), std::size(kOrder));
}

TEST_F(HeroChoice, ChoosingAnUnplayedVariantClearsItsMarkAndTheIconOnlyWithTheLastOne) {
  // Owned but not played is what makes a hero new. Two of them are set up so that choosing one
  // leaves the other's mark, and with it the shared icon, in place.
  for (const char* path : {"PlayerVariants/Scout", "PlayerVariants/Gunner"}) {
    Saved().PurchasedVariant[Id(path)] = true;
    Saved().PlayedVariant[Id(path)] = false;
  }
  Screen().RefreshPlates();
  EXPECT_TRUE(Shown("CurrentPlayerPlate/Characters/IconNew"));
  EXPECT_TRUE(Card("PlayerVariants/Scout").showsNew());
  EXPECT_FALSE(Card("PlayerVariants/Ranger").showsNew()) << "the free hero counts as played";

  ASSERT_TRUE(Tap("PlayerVariants/Scout"));
  EXPECT_EQ(Heroes().currentPlayerVariant(), &Variant("PlayerVariants/Scout"));
  EXPECT_EQ(Saved().LastPlayedId, Id("PlayerVariants/Scout"));
  EXPECT_TRUE(Saved().PlayedVariant[Id("PlayerVariants/Scout")]);
  EXPECT_FALSE(Card("PlayerVariants/Scout").showsNew());
  EXPECT_TRUE(Card("PlayerVariants/Gunner").showsNew());
  EXPECT_TRUE(Shown("CurrentPlayerPlate/Characters/IconNew")) << "the gunner is still new";
  EXPECT_FALSE(Shown("CharactersPanel")) << "choosing closes the grid";
  EXPECT_FALSE(Shown("RaycastBlocker"));
  EXPECT_TRUE(Shown("CurrentPlayerPlate"));

  // The choice reaches the store with the next autosave.
  Seconds(Infrastructure::Services::PersistentProgressService::AutosavePeriod + 0.1);
  // Parses the stored text and not the live record, which was already checked above, so this
  // proves that the autosave wrote the choice.
  const auto stored = engine::Json::parse(rt.preferences().GetString(PersistentProgressService::ProgressKey));
  EXPECT_EQ(stored["PurchasedVariants"]["LastPlayedId"], Id("PlayerVariants/Scout"));

  // Scout's mark is already cleared, so Gunner is the last new hero and the shared icon goes
  // together with its mark.
  ASSERT_TRUE(Tap("PlayerVariants/Gunner"));
  EXPECT_FALSE(Card("PlayerVariants/Gunner").showsNew());
  EXPECT_FALSE(Shown("CurrentPlayerPlate/Characters/IconNew"));
}

TEST_F(HeroChoice, TheCounterCountsOwnedEntriesAgainstAllEntries) {
  // Builds the label with its colour tags; without them text(2, 5) reads "2 of 5".
  auto text = [](int owned, int all) {
    return "<color=#00C0FF>" + std::to_string(owned) + "</color> of <color=#00C0FF>" + std::to_string(all) + "</color>";
  };
  // The record lists locked heroes too, with a false flag, so the total is 4 while only Ranger is
  // owned.
  EXPECT_EQ(Counter(), text(1, 4));
  // Unlocked on the trophy road: owned, never chosen.
  Saved().PurchasedVariant[Id("PlayerVariants/Bruiser")] = true;
  Screen().RefreshPlates();
  EXPECT_EQ(Counter(), text(2, 4));
  // An entry the order no longer lists still counts in the record's own numbers.
  Saved().PurchasedVariant["old-variant"] = false;
  Screen().RefreshPlates();
  // The added entry is false, so the owned count stays 2 while the total grows from 4 to 5,
  // although kOrder has only four heroes.
  EXPECT_EQ(Counter(), text(2, 5));
}

// Priced heroes are unlocked on the trophy road; coins never open a locked card.
TEST_F(HeroChoice, TappingALockedCardChangesNothingWhateverTheCoins) {
  auto& coins = Get<PersistentProgressService>().Progress().GameStats.Coins;
  // One coin more than the price, so a lack of coins cannot be what keeps the card locked.
  coins = Variant("PlayerVariants/Gunner").Price.Price + 1;
  // A copy, unlike the reference Saved() returns; with a reference the checks below would compare
  // the record with itself.
  const PurchasedVariants before = Saved();
  engine::SceneObject* hero = Heroes().Player.get();
  // Copies the handles, so the check below can tell the same card objects from new ones of equal
  // number: a tap that changes nothing must not rebuild the grid.
  const auto plates = Screen().plates();
  EXPECT_TRUE(Tap("PlayerVariants/Gunner")) << "the click reaches the card";
  EXPECT_EQ(Saved().LastPlayedId, before.LastPlayedId);
  EXPECT_EQ(Saved().PurchasedVariant, before.PurchasedVariant);
  EXPECT_EQ(Saved().PlayedVariant, before.PlayedVariant);
  EXPECT_EQ(Heroes().Player.get(), hero);
  EXPECT_EQ(Screen().plates().size(), plates.size());
  for (size_t i = 0; i < plates.size(); ++i) EXPECT_EQ(Screen().plates()[i].get(), plates[i].get());
  EXPECT_TRUE(Shown("CharactersPanel")) << "the grid stays open";
  EXPECT_EQ(coins.Value(), Variant("PlayerVariants/Gunner").Price.Price + 1);
}

TEST_F(HeroChoice, AVariantTheRecordDoesNotListShowsLocked) {
  // Removes the entry altogether instead of setting it to false; a missing entry has to count as
  // not owned.
  Saved().PurchasedVariant.erase(Id("PlayerVariants/Bruiser"));
  Screen().RefreshPlates();
  EXPECT_FALSE(Card("PlayerVariants/Bruiser").bought());
  EXPECT_TRUE(Card("PlayerVariants/Bruiser").showsLocked());
  // Calls Select directly, past the button, so the refusal cannot depend on the click being
  // blocked.
  Card("PlayerVariants/Bruiser").Select();
  EXPECT_NE(Saved().LastPlayedId, Id("PlayerVariants/Bruiser"));
}

TEST_F(HeroChoice, TheStartButtonRunsTheChosenHeroAndHidesTheScreen) {
  // Bruiser is not the default, so a start that ignored the choice would run Ranger and fail the
  // test.
  Saved().PurchasedVariant[Id("PlayerVariants/Bruiser")] = true;
  Screen().RefreshPlates();
  ASSERT_TRUE(Tap("PlayerVariants/Bruiser"));
  Frames(1);
  ASSERT_TRUE(engine::ui::ClickByPath("StartScreen/TapToStart"));
  EXPECT_TRUE(IsActive<Infrastructure::StateMachine::States::GameState>());
  EXPECT_FALSE(Screen().isShown());
  EXPECT_FALSE(engine::ui::ClickByPath("StartScreen/TapToStart")) << "not clickable while the screen is off";
  EXPECT_EQ(Heroes().currentPlayerVariant(), &Variant("PlayerVariants/Bruiser"));
  EXPECT_NE(Heroes().FixedRotationPoint.get(), nullptr) << "the run switched the chosen hero on";
}

}  // namespace
}  // namespace PlayerChooseTests
