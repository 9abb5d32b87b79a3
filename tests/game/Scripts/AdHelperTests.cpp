/*
 * Drives the ad helper against a simulated ad service and checks what a request returns, which
 * callbacks run and when. Fill rates of 0 are set before Place() to leave a format with nothing to
 * show. A request is then made, and Seconds() or Frames() moves time on so that a show can play
 * and end. Outcome collects the callbacks in order, while the fixture's events list holds the
 * reported texts. Several tests check once before time moves and again after it, to tell an
 * immediate answer from a later one.
 */
#include "Scripts/AdHelper.h"

#include <gtest/gtest.h>

#include "game/Tarnwick/AdsWorld.h"

namespace {

using Pelmark::AdsManager;
using sdk::AdFormat;
using Facade = adstest::AdsWorld;
using Strings = std::vector<std::string>;

// What the two callbacks of one request did, and when.
struct Outcome {
    // Repeated calls are kept, so a callback that ran twice would show up as two entries.
    Strings calls;
    // The closure holds a plain pointer to this Outcome, which therefore has to stay in place
    // until the last callback could have run. The tests declare it before advancing time for that
    // reason.
    std::function<void()> success() {
        return [this] { calls.push_back("success"); };
    }
    std::function<void()> fail() {
        return [this] { calls.push_back("fail"); };
    }
};

TEST_F(Facade, ALoadedVideoReportsItsOutcomeLaterAndOnce) {
    struct Case {
        sdk::ShowOutcome show;
        const char* call;
    };
    for (const Case& c : {Case{sdk::ShowOutcome::Watch(), "success"}, Case{sdk::ShowOutcome::CloseEarly(), "fail"}}) {
        // The second case reuses the manager placed by the first, and the wait that follows gives
        // it time to have a video loaded again.
        if (!ads) Place();
        Seconds(1);
        sim.ScriptShow(AdFormat::Rewarded, c.show);
        Outcome o;
        EXPECT_TRUE(AdHelper::TryShowReward(AdHelper::Revive, owner, o.success(), o.fail()));
        EXPECT_TRUE(o.calls.empty()) << "nothing is decided inside the call";
        Seconds(2);
        EXPECT_EQ(o.calls, (Strings{c.call}));
    }
}

TEST_F(Facade, WithNoVideoLoadedAReadyInterstitialGrantsTheRewardAtOnce) {
    sim.simulation().rewarded.fillRate = 0;
    Place();
    AdsManager::CancelAllAds(true, true);  // the substitute ignores the switch
    ASSERT_FALSE(AdHelper::CanShowReward());
    Outcome o;
    // The request succeeds although CanShowReward() was just false: that query tells only of
    // videos, not of the interstitial that can stand in for one.
    EXPECT_TRUE(AdHelper::TryShowReward(AdHelper::Revive, owner, o.success(), o.fail()));
    EXPECT_EQ(o.calls, (Strings{"success"}));
    EXPECT_EQ(events, (Strings{"available inter revive_r available", "started inter revive_r available"}));
    Seconds(2);
    EXPECT_EQ(o.calls, (Strings{"success"})) << "the interstitial's end grants nothing more";
    // The connectivity check of the missing video relabels the record now showing.
    EXPECT_EQ(events, (Strings{"available inter revive_r available", "started inter revive_r available",
                               "available inter revive_r not_available", "shown inter revive_r not_available"}));
}

TEST_F(Facade, WithNothingLoadedTheRequestFailsAtOnce) {
    sim.simulation().rewarded.fillRate = 0;
    sim.simulation().interstitial.fillRate = 0;
    Place();
    Outcome o;
    EXPECT_FALSE(AdHelper::TryShowReward(AdHelper::ChooseBuddy, owner, o.success(), o.fail()));
    EXPECT_EQ(o.calls, (Strings{"fail"}));
    // The first request left one entry, so a size still at 1 shows that the null callback was
    // passed over and success was not called instead.
    EXPECT_FALSE(AdHelper::TryShowReward(AdHelper::ChooseBuddy, owner, o.success(), nullptr));
    EXPECT_EQ(o.calls.size(), 1u) << "a missing callback is skipped";
    Seconds(2);
    EXPECT_EQ(o.calls.size(), 1u);
    // One connectivity check for each of the two failed requests.
    EXPECT_EQ(connectivity.checks(), 2);
}

TEST_F(Facade, ARequestWhileAnAdPlaysIsRefusedWithoutCallbacks) {
    Place();
    Outcome first, second;
    ASSERT_TRUE(AdHelper::TryShowReward(AdHelper::Revive, owner, first.success(), first.fail()));
    Frames(1);
    // The playing video is no longer loaded, and an interstitial is: it must not be forced on top.
    ASSERT_TRUE(InterReady());
    // False has two meanings: with nothing loaded the fail callback runs as well, but while
    // another ad plays neither callback does. A caller that waits for a callback must look at the
    // result too.
    EXPECT_FALSE(AdHelper::TryShowReward(AdHelper::Chest(3), owner, second.success(), second.fail()));
    Seconds(2);
    EXPECT_EQ(first.calls, (Strings{"success"}));
    EXPECT_TRUE(second.calls.empty());
    EXPECT_EQ(sim.showRequests(AdFormat::Interstitial), 0);
}

TEST_F(Facade, WithoutAManagerNothingIsShownAndNoCallbackRuns) {
    engine::LogCapture capture;
    Outcome o;
    // No Place() here, so there is no manager. This refusal is also silent towards the caller, and
    // the log line is what tells it apart.
    EXPECT_FALSE(AdHelper::TryShowReward(AdHelper::Revive, nullptr, o.success(), o.fail()));
    EXPECT_TRUE(o.calls.empty());
    EXPECT_FALSE(AdHelper::CanShowReward());
    EXPECT_FALSE(AdHelper::CanShowAd());
    EXPECT_TRUE(capture.Contains("[Tarnwick] Ads Manager doesn't exist!"));
}

TEST_F(Facade, InterstitialsAskedForInTheRunningGameShowNothing) {
    Place();
    AdsManager::CancelAllAds(true, true);
    // Capturing starts after the switch is thrown, so the empty log speaks for the two requests
    // alone.
    engine::LogCapture capture;
    AdHelper::TryShowInterstitial(AdHelper::NextLevelButton);
    AdHelper::TryShowInterstitial(AdHelper::SelectSkill);
    Seconds(2);
    EXPECT_EQ(sim.showRequests(AdFormat::Interstitial), 0);
    // A switched-off interstitial is not replaced by a video either, unlike one that merely failed
    // to load.
    EXPECT_EQ(sim.showRequests(AdFormat::Rewarded), 0);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(Facade, AMissingInterstitialIsReplacedByAnOwnerlessVideo) {
    sim.simulation().interstitial.fillRate = 0;
    Place();
    engine::LogCapture capture;
    AdHelper::TryShowInterstitial(AdHelper::ExitChestScreen);
    // The ending follows the kind of request, not the ad shown: _i stays on a video standing in
    // for an interstitial, as _r stays on an interstitial standing in for a video.
    EXPECT_EQ(events.front(), "available rewarded exit_chest_screen_i available");
    Seconds(2);
    EXPECT_EQ(events.back(), "shown rewarded exit_chest_screen_i watched");
    EXPECT_TRUE(capture.Contains("[Tarnwick] Ads Instigator was destroyed or nulled"));
}

TEST_F(Facade, CanShowAdCountsInterstitialsOnlyWhileTheyAreOn) {
    sim.simulation().rewarded.fillRate = 0;
    Place();
    EXPECT_FALSE(AdHelper::CanShowReward());
    EXPECT_TRUE(AdHelper::CanShowAd());
    // With no video to fall back on, switching interstitials off leaves CanShowAd() nothing to
    // count, though a reward request could still be met by one.
    AdsManager::CancelAllAds(true, true);
    EXPECT_FALSE(AdHelper::CanShowAd());
}

// The multiplier is joined differently from text to text: _x3, a space and x5, or _xx3. These are
// compared letter for letter, so making them uniform would break the test.
TEST(AdHelperPlacements, TextsAreExact) {
    EXPECT_EQ(AdHelper::OfflineBonus(3), "offline_bonus_x3");
    EXPECT_EQ(AdHelper::TrophyRoadMoney(2), "trophy_road_money_x2");
    EXPECT_EQ(AdHelper::EndGameReward(5), "end_game_reward x5");
    EXPECT_EQ(AdHelper::Chest(3), "chest_xx3");
    EXPECT_EQ(AdHelper::Chest(5), "chest_xx5");
    EXPECT_STREQ(AdHelper::Revive, "revive");
    EXPECT_STREQ(AdHelper::NextLevelButton, "next_level_button");
    EXPECT_STREQ(AdHelper::ExitChestScreen, "exit_chest_screen");
    EXPECT_STREQ(AdHelper::ChooseBuddy, "choose_buddy");
    EXPECT_STREQ(AdHelper::SelectSkill, "select_skill");
    EXPECT_STREQ(AdHelper::X2OnWin, "x2_on_win");
}

}  // namespace
