/*
 * These tests step a simulated ad SDK through engine::Runtime one frame at a time and check what
 * its event signals report. SimFixture brings the SDK up and turns the events of the two
 * full-screen formats into strings in a shared log, so a test can compare the order of events as
 * one vector. Calls such as Load and Show give their results on a later frame, which is why
 * assertions follow a run of frames. The order is key, Initialize, a frame, then Load, a frame,
 * Show and more frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace {

using sdk::AdFormat;

// A runtime with an initialised SDK whose ads load at once and play for one second.
struct SimFixture : ::testing::Test {
    engine::Runtime rt;
    // Built from rt, so it has to be declared after it: members are constructed in this order and
    // destroyed in reverse.
    sdk::Mediation sim{rt, [] {
                           sdk::MediationSimulation s;
                           s.initDelaySeconds = 0;
                           s.rewarded.durationSeconds = s.interstitial.durationSeconds = 1;
                           s.rewarded.revenue = 0.02;
                           return s;
                       }()};
    std::vector<std::string> log;

    // The key must be set before Initialize, and a frame must pass before the SDK counts as
    // initialised.
    void SetUp() override {
        sim.SetKey(sdk::Secret("any-key"));
        sim.Initialize(false);
        rt.Frame(0.1f);
        ASSERT_TRUE(sim.initialized());
        for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial}) {
            auto& e = sim.events(f);
            // Captured by copy below, because this string dies with the loop iteration while the
            // subscriptions live on.
            const std::string n = sdk::FormatName(f);
            e.loaded.Subscribe([this, n](const std::string&, const sdk::AdRecord&) { log.push_back(n + ":loaded"); });
            e.loadFailed.Subscribe([this, n](const std::string&, const sdk::AdError& err) {
                log.push_back(n + ":loadFailed " + std::to_string(err.code));
            });
            e.displayed.Subscribe([this, n](const sdk::AdRecord&) { log.push_back(n + ":displayed"); });
            e.displayFailed.Subscribe([this, n](const sdk::AdRecord&, const sdk::AdError& err) {
                log.push_back(n + ":displayFailed " + std::to_string(err.code));
            });
            e.revenuePaid.Subscribe([this, n](const sdk::AdRecord&) { log.push_back(n + ":revenue"); });
            e.rewardReceived.Subscribe([this, n](const sdk::AdRecord&) { log.push_back(n + ":reward"); });
            e.hidden.Subscribe([this, n](const sdk::AdRecord&) { log.push_back(n + ":hidden"); });
        }
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
    // Leaves a loaded rewarded ad and an empty log, so that a test sees just the events of its own
    // show. A failed ASSERT here leaves this helper but not the calling test.
    void LoadRewarded() {
        sim.ScriptLoad(AdFormat::Rewarded, sdk::LoadOutcome::Ok());
        sim.Load(AdFormat::Rewarded, "rv");
        Frames(1);
        ASSERT_TRUE(sim.IsReady(AdFormat::Rewarded, "rv"));
        log.clear();
    }
};

TEST(Mediation, AnEmptyKeyNeverInitialises) {
    engine::Runtime rt;
    sdk::Mediation sim(rt);
    int calls = 0;
    sim.onInitialized.Subscribe([&] { ++calls; });
    sim.Initialize(false);
    // Ten seconds of frame time, so a late start would be noticed.
    for (int i = 0; i < 100; ++i) rt.Frame(0.1f);
    EXPECT_FALSE(sim.initialized());
    EXPECT_EQ(calls, 0);
}

TEST(Mediation, InitialisationIsReportedOnALaterFrameOnly) {
    engine::Runtime rt;
    sdk::MediationSimulation s;
    s.initDelaySeconds = 0;
    sdk::Mediation sim(rt, s);
    int calls = 0;
    sim.onInitialized.Subscribe([&] { ++calls; });
    sim.SetKey(sdk::Secret("k"));
    sim.Initialize(false);
    EXPECT_EQ(calls, 0);
    // A frame of zero length is enough: with no delay set, the report waits for a frame and not
    // for time to pass.
    rt.Frame(0.f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sim.initialized());
}

TEST_F(SimFixture, ALoadCompletesAfterItsLatencyOnRealTimeEvenWhilePaused) {
    engine::Time::SetScale(0);
    sim.ScriptLoad(AdFormat::Rewarded, sdk::LoadOutcome::Ok(450));
    sim.Load(AdFormat::Rewarded, "rv");
    Frames(4);  // 0.4 s
    EXPECT_FALSE(sim.IsReady(AdFormat::Rewarded, "rv"));
    // The fifth frame brings the total to 0.5 s, past the scripted 450 ms. A scale of 0 stops
    // scaled time, so the latency has to be counted on unscaled time.
    Frames(1);
    EXPECT_TRUE(sim.IsReady(AdFormat::Rewarded, "rv"));
    EXPECT_FALSE(sim.IsReady(AdFormat::Rewarded, "other"));
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded:loaded"}));
}

TEST_F(SimFixture, NoFillReportsTheFailureCode) {
    // No outcome is scripted here, so the fill rate decides, and 0 makes the load fail whatever
    // the random draw. The 1.5 s of frames leaves room for the default latency.
    sim.simulation().interstitial.fillRate = 0;
    sim.Load(AdFormat::Interstitial, "it");
    Frames(15);
    EXPECT_FALSE(sim.IsReady(AdFormat::Interstitial, "it"));
    EXPECT_EQ(log, (std::vector<std::string>{"interstitial:loadFailed 204"}));
}

TEST_F(SimFixture, AWatchedRewardedVideoRaisesItsCallbacksInOrderAndBlocksInputMeanwhile) {
    LoadRewarded();
    // Show blocks input, opens the overlay and uses up the loaded ad before it returns; just the
    // events wait for the next frame.
    sim.Show(AdFormat::Rewarded, "rv");
    EXPECT_TRUE(log.empty()) << "nothing may be raised inside the call";
    EXPECT_TRUE(rt.input().gameInputBlocked());
    EXPECT_TRUE(sim.overlay().active());
    EXPECT_FALSE(sim.IsReady(AdFormat::Rewarded, "rv"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded:displayed", "rewarded:revenue"}));
    Frames(5);
    EXPECT_NEAR(sim.overlay().remainingSeconds(), 0.4, 1e-3);  // six frames of the second
    // Ten frames in total, 1.0 s, which completes the ad. The reward comes before hidden, so a
    // listener to hidden already knows whether it was earned.
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded:displayed", "rewarded:revenue", "rewarded:reward",
                                             "rewarded:hidden"}));
    EXPECT_FALSE(rt.input().gameInputBlocked());
    EXPECT_FALSE(sim.overlay().active());
}

TEST_F(SimFixture, ClosingBeforeTheEndPaysNoReward) {
    LoadRewarded();
    sim.Show(AdFormat::Rewarded, "rv");
    // 0.3 s of a one-second ad. Revenue was already paid at display, so closing early costs the
    // reward alone.
    Frames(3);
    sim.overlay().Close();
    EXPECT_TRUE(sim.overlay().active()) << "the close is reported on a later frame";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded:displayed", "rewarded:revenue", "rewarded:hidden"}));
    // Two more seconds, longer than the ad itself, to catch a reward that arrives late.
    Frames(20);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SimFixture, WithoutAutoCloseTheRewardComesAtTheEndAndHiddenAtClose) {
    sim.simulation().autoClose = false;
    LoadRewarded();
    sim.Show(AdFormat::Rewarded, "rv");
    // 1.2 s is past the end of the ad, yet the overlay stays up and input stays blocked until
    // Close is called.
    Frames(12);
    EXPECT_TRUE(sim.overlay().active());
    EXPECT_TRUE(sim.overlay().rewardGranted());
    sim.overlay().Close();
    Frames(1);
    EXPECT_EQ(log.back(), "rewarded:hidden");
    EXPECT_FALSE(rt.input().gameInputBlocked());
}

TEST_F(SimFixture, ShowFailuresCarryTheirCodes) {
    // Not loaded.
    sim.Show(AdFormat::Interstitial, "it");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"interstitial:displayFailed -24"}));
    // Another full-screen ad already playing.
    LoadRewarded();
    sim.ScriptLoad(AdFormat::Interstitial, sdk::LoadOutcome::Ok());
    sim.Load(AdFormat::Interstitial, "it");
    Frames(1);
    // Drops the interstitial's loaded entry so the comparison below starts at the two shows.
    log.clear();
    sim.Show(AdFormat::Rewarded, "rv");
    // The rewarded ad took the screen inside its own Show call, so this one is refused with -23
    // although no frame has run between them. A refusal does not use up the loaded ad.
    sim.Show(AdFormat::Interstitial, "it");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded:displayed", "rewarded:revenue",
                                             "interstitial:displayFailed -23"}));
    EXPECT_TRUE(sim.IsReady(AdFormat::Interstitial, "it"));
}

TEST_F(SimFixture, AScriptedDisplayFailureLeavesTheAdLoaded) {
    LoadRewarded();
    // The scripted outcome must be in place before Show. With a failure scripted, input is not
    // blocked even for the moment between the call and the report.
    sim.ScriptShow(AdFormat::Rewarded, sdk::ShowOutcome::DisplayFail(sdk::ErrorCode::ActivitiesNotKept));
    sim.Show(AdFormat::Rewarded, "rv");
    EXPECT_FALSE(rt.input().gameInputBlocked());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded:displayFailed -5602"}));
    EXPECT_TRUE(sim.IsReady(AdFormat::Rewarded, "rv"));
}

TEST(Mediation, TheSameSeedGivesTheSameOutcomes) {
    auto run = [] {
        engine::Runtime rt;
        sdk::MediationSimulation s;
        s.initDelaySeconds = 0;
        // At one half the outcome of a load depends on the random draws, so equal strings from two
        // fresh runtimes show that the draws repeat.
        s.rewarded.fillRate = 0.5;
        sdk::Mediation sim(rt, s);
        sim.SetKey(sdk::Secret("k"));
        sim.Initialize(false);
        rt.Frame(0.1f);
        std::string outcomes;
        sim.events(AdFormat::Rewarded).loaded.Subscribe([&](const std::string&, const sdk::AdRecord&) { outcomes += 'L'; });
        sim.events(AdFormat::Rewarded).loadFailed.Subscribe([&](const std::string&, const sdk::AdError&) {
            outcomes += 'F';
            // Retries from inside the failure callback, so the load must be accepted while the
            // signal is being raised. A success starts no new load, so a run reads like FFL.
            sim.Load(AdFormat::Rewarded, "rv");
        });
        sim.Load(AdFormat::Rewarded, "rv");
        for (int i = 0; i < 200; ++i) rt.Frame(0.1f);
        return outcomes;
    };
    const std::string first = run();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

TEST_F(SimFixture, BannerPaysOnlyWhileVisible) {
    int revenue = 0;
    sim.events(AdFormat::Banner).revenuePaid.Subscribe([&](const sdk::AdRecord&) { ++revenue; });
    sim.ScriptLoad(AdFormat::Banner, sdk::LoadOutcome::Ok());
    // No Load call is needed: creating the banner uses the scripted outcome. The banner starts
    // hidden, so the frame below pays nothing.
    sim.CreateBanner("bn", sdk::BannerPosition::BottomCenter);
    Frames(1);
    EXPECT_EQ(revenue, 0);
    sim.ShowBanner("bn");
    EXPECT_TRUE(sim.bannerVisible("bn"));
    // Shown and hidden between two frames, the banner was never visible during one and earns
    // nothing.
    sim.HideBanner("bn");
    Frames(1);
    EXPECT_EQ(revenue, 0);
    sim.ShowBanner("bn");
    Frames(1);
    EXPECT_EQ(revenue, 1);
}

TEST(Signal, ASubscriberMayUnsubscribeWhileRaised) {
    sdk::Signal<int> signal;
    std::vector<int> seen;
    // Captured by reference because the id is not known until the second Subscribe returns, after
    // the first lambda is made.
    sdk::Signal<int>::Id second = 0;
    signal.Subscribe([&](int v) {
        seen.push_back(v);
        signal.Unsubscribe(second);
    });
    second = signal.Subscribe([&](int v) { seen.push_back(v * 10); });
    signal(1);
    // The first subscriber now removes an id that is already gone, which must do no harm. The
    // second is skipped even in the raise that removed it, so neither 10 nor 20 is seen.
    signal(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
