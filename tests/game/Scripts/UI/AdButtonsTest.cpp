// The one multiplier button a reward screen offers: which one for how many skipped videos, its
// wait for a loaded video, and the skipped-videos count kept when the screen closes.
#include "Scripts/UI/AdButtons.h"

#include <gtest/gtest.h>

#include "game/Tarnwick/AdsWorld.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace {

using UI::Ads::AdButtons;

// With the highest maximum, fewer than 3 skipped videos give 3, from 3 to 5 give 5, and 6 or more
// give 7. The maximum then caps the step: 1 allows up to 3, 2 up to 5, 3 up to 7, and 0 allows no
// button at all.
TEST(AdButtonsChoice, MoreSkippedVideosOfferABiggerMultiplierUpToTheMaximum) {
  struct Case {
    int skipped, maximum, multiplier;
  };
  // The cases sit on both sides of each step. {6, 2, 5} shows the cap at work, 7 lowered to 5,
  // while {2, 2, 3} shows that a higher maximum does not raise a low count.
  for (const Case& c : {Case{0, 3, 3}, Case{2, 3, 3}, Case{3, 3, 5}, Case{5, 3, 5}, Case{6, 3, 7}, Case{40, 3, 7},
                        Case{0, 1, 3}, Case{2, 1, 3}, Case{3, 1, 3}, Case{5, 1, 3}, Case{6, 1, 3}, Case{9, 1, 3},
                        Case{6, 2, 5}, Case{2, 2, 3}, Case{6, 0, 0}}) {
    EXPECT_EQ(AdButtons::MultiplierFor(c.skipped, c.maximum), c.multiplier)
        << c.skipped << " skipped, maximum " << c.maximum;
  }
}

// A screen with the three buttons, made from a template as the reward screens are.
struct AdButtonsOnScreen : adstest::AdsWorld {
  Infrastructure::Services::PersistentProgressService progress;
  engine::SceneObject* screen = nullptr;
  AdButtons* buttons = nullptr;

  void Make(int maximum = 3) {
    // The template starts inactive, so a test can still set the count of skipped videos before it
    // opens the screen. The three button fields refer to the children by name.
    engine::Template tmpl{"Test/Offer", "Test/Offer.json", engine::Json::parse(R"({
      "name": "Offer", "active": false,
      "components": [{"type": "AdButtons", "Maximum": )" + std::to_string(maximum) + R"(,
                      "_x3Button": {"ref": "X3"}, "_x5Button": {"ref": "X5"}, "_x7Button": {"ref": "X7"}}],
      "children": [{"name": "X3"}, {"name": "X5"}, {"name": "X7"}]})")};
    engine::InstantiateArgs args;
    // The progress is handed over before activation, so the component has it by the time the
    // screen is opened.
    args.beforeActivate = [this](engine::SceneObject& made) { made.GetComponent<AdButtons>()->Construct(progress); };
    screen = &rt.resources().Instantiate(tmpl, args);
    buttons = screen->GetComponent<AdButtons>();
  }
  // Returned by reference, so the tests both set and read the stored count through it.
  int& Skipped() { return progress.Progress().GameAds.SkippedAds; }
  // Asks for the child's own flag, which does not depend on whether the screen around it is open.
  bool Active(const char* name) { return screen->transform().Find(name)->object().activeSelf(); }
};

TEST_F(AdButtonsOnScreen, ShowsExactlyOneButtonOnceAVideoIsLoaded) {
  Place();
  struct Case {
    int skipped;
    const char* shown;
  };
  Make();
  for (const Case& c : {Case{2, "X3"}, Case{5, "X5"}, Case{6, "X7"}}) {
    // Written anew before each opening, because closing the screen changes the count.
    Skipped() = c.skipped;
    screen->SetActive(true);
    // One side is made a std::string so that the texts are compared and not the addresses of the
    // literals.
    for (const char* name : {"X3", "X5", "X7"}) EXPECT_EQ(Active(name), name == std::string(c.shown)) << name;
    screen->SetActive(false);
  }
}

TEST_F(AdButtonsOnScreen, TheButtonWaitsForTheVideoAndASkippedOfferCountsOnTheClose) {
  // Equal limits fix the wait at exactly 3 s. They are set before Place(), so they hold for the
  // first load too.
  sim.simulation().rewarded.loadLatencyMinMs = sim.simulation().rewarded.loadLatencyMaxMs = 3000;
  Place();
  Make();
  Skipped() = 4;
  screen->SetActive(true);
  EXPECT_EQ(buttons->shownMultiplier(), 0) << "no video, no button";
  EXPECT_FALSE(buttons->isAdAvailable());
  // 4 s goes past the 3 s load. The button has to appear on the screen that is already open, and a
  // count of 4 calls for the multiplier 5.
  Seconds(4);
  ASSERT_TRUE(RewardedReady());
  EXPECT_EQ(buttons->shownMultiplier(), 5);
  screen->SetActive(false);
  EXPECT_EQ(Skipped(), 5) << "offered and let pass";
}

TEST_F(AdButtonsOnScreen, ClosedBeforeAnyVideoLoadedTheCountGoesBackToZero) {
  sim.simulation().rewarded.fillRate = 0;
  Place();
  Make();
  Skipped() = 7;
  // No button can be shown here, so closing does not count as a skipped offer: 7 becomes 0 and not
  // 8.
  screen->SetActive(true);
  Seconds(1);
  screen->SetActive(false);
  EXPECT_EQ(Skipped(), 0);
}

TEST_F(AdButtonsOnScreen, AClickedMultiplierResetsTheCountWhateverTheVideoDoes) {
  Place();
  // Nine skipped videos would give 7; the maximum of 1 brings it down to 3.
  Make(1);
  Skipped() = 9;
  screen->SetActive(true);
  EXPECT_EQ(buttons->shownMultiplier(), 3) << "capped by the maximum";
  buttons->ClickedAd();
  EXPECT_EQ(Skipped(), 0) << "on the click, before the outcome";
  // Closing after a click must not add a skipped offer, so the count stays at 0 and does not
  // become 1.
  screen->SetActive(false);
  EXPECT_EQ(Skipped(), 0);
}

}  // namespace
