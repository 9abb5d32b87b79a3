/*
 * Drives the static AdsManager calls against the simulated mediation SDK and checks what comes
 * back. Nothing advances between calls to Frames or Seconds, so a test places the manager, scripts
 * a coming load or show, requests an ad and then steps time until the outcome has arrived.
 * Outcomes are read in four places: the result code, the owner's callback, the SDK's request
 * counters, and the events text that Record collects. Scripts have to be queued before the load or
 * show they are meant for. Tests that freeze game time still step frames, because loading,
 * playback and waiting run on real time.
 */
#include <gtest/gtest.h>

#include "game/Tarnwick/AdsWorld.h"

namespace {

using Pelmark::AdsManager;
using Pelmark::EAdType;
using Pelmark::EResultCode;
using sdk::AdFormat;
using Ads = adstest::AdsWorld;
using Strings = std::vector<std::string>;

TEST_F(Ads, BecomesReadyOnceTheSdkHasStartedAndPushesItsKeywords) {
    rt.app().version = "1.4.2";
    // Placed without running frames, so that the unready state before the SDK starts can be
    // observed first.
    Place(adstest::TestSettings(), false);
    EXPECT_FALSE(AdsManager::Ready());
    Frames(3);
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_TRUE(RewardedReady());
    EXPECT_TRUE(InterReady());
    // The version keyword is the version with its dots dropped: 1.4.2 becomes 142.
    EXPECT_EQ(sim.targetingKeywords(), (Strings{"tier:upper", "app_version:142"}));
    EXPECT_TRUE(object->persistent());
}

TEST_F(Ads, AWatchedRewardedVideoPaysOnceOnALaterFrame) {
    Place();
    std::vector<bool> results;
    ASSERT_EQ(AdsManager::ShowRewarded(owner, [&](bool w) { results.push_back(w); }, "revive"), EResultCode::OK);
    // The callback must not run inside ShowRewarded itself; callers may rely on the call returning
    // before any result arrives.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(rt.input().gameInputBlocked());
    // Twelve frames of 1/8 s, which cover the one-second video and leave half a second for the
    // reward, the dismissal and the callback.
    Seconds(1.5);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(events, (Strings{"available rewarded revive available", "started rewarded revive available",
                               "shown rewarded revive watched"}));
    EXPECT_FALSE(rt.input().gameInputBlocked());
    EXPECT_GT(AdsManager::CooldownLeft(), 28) << "the end of a rewarded video restarts the interstitial cool-down";
    Seconds(1);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(RewardedReady()) << "a new video is loaded after the dismissal";
}

TEST_F(Ads, AVideoClosedEarlyReportsFailureOnceAndPaysNothing) {
    Place();
    // Queued before the request, because the outcome is consumed by the next rewarded show.
    sim.ScriptShow(AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
    std::vector<bool> results;
    AdsManager::ShowRewarded(owner, [&](bool w) { results.push_back(w); }, "choose_buddy");
    Seconds(2);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(events.back(), "shown rewarded choose_buddy canceled");
}

TEST_F(Ads, TheViewerClosingTheOverlayBeforeTheEndIsACancel) {
    Place();
    std::vector<bool> results;
    AdsManager::ShowRewarded(owner, [&](bool w) { results.push_back(w); }, "revive");
    // Two frames are 0.25 s into a one-second video, so the overlay is up but the reward has not
    // been earned. The assertion below guards against closing an overlay that never opened, which
    // would test nothing.
    Frames(2);
    ASSERT_TRUE(sim.overlay().active());
    sim.overlay().Close();
    Seconds(2);
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(Ads, NoCallbackReachesADestroyedOwner) {
    Place();
    int calls = 0;
    AdsManager::ShowRewarded(owner, [&](bool) { ++calls; }, "revive");
    // The owner dies while the video is still pending. The manager has to notice this when the
    // video finishes: it drops the callback and logs the loss, yet still publishes the shown event
    // as watched, since that record does not depend on the owner.
    engine::Destroy(*owner);
    engine::LogCapture capture;
    Seconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(capture.Contains("[Tarnwick] Ads Instigator was destroyed or nulled"));
    EXPECT_EQ(events.back(), "shown rewarded revive watched");
}

TEST_F(Ads, ASecondShowWhileOneIsPlayingIsRefusedAndTheFirstOwnerStillHearsBack) {
    Place();
    std::vector<std::string> calls;
    ASSERT_EQ(AdsManager::ShowRewarded(owner, [&](bool) { calls.push_back("first"); }, "revive"), EResultCode::OK);
    Frames(1);
    auto& other = engine::CreateObject("Other");
    EXPECT_EQ(AdsManager::ShowRewarded(&other, [&](bool) { calls.push_back("second"); }, "chest_xx3"),
              EResultCode::ERROR);
    EXPECT_EQ(AdsManager::ShowInterForced(&other, [&](bool) { calls.push_back("forced"); }, "chest_xx3_r"),
              EResultCode::ERROR);
    // Here a running ad yields ERROR, not ON_COOLDOWN. The refused calls also leave their
    // callbacks uncalled, so after the video the list holds "first" alone.
    EXPECT_EQ(AdsManager::ShowInter(&other, [&](bool) { calls.push_back("inter"); }, "x"), EResultCode::ERROR);
    Seconds(2);
    EXPECT_EQ(calls, (Strings{"first"}));
    EXPECT_EQ(sim.showRequests(AdFormat::Interstitial), 0);
}

TEST_F(Ads, ARewardedDisplayFailureIsShownAgainAtMostOnce) {
    struct Case {
        std::vector<int> failures;  // display failures before a show succeeds
        std::vector<bool> results;
        int shows;
        Strings events;
    };
    const int other = sdk::ErrorCode::Unspecified;
    // Each scripted failure is used up by one show. With one Unspecified failure the second show
    // is unscripted and plays to the end, giving two requests and true; with two, the second show
    // fails as well and the result is false. The other two codes end the attempt after a single
    // request. The word "waited" in an event marks the repeated show.
    const Case cases[] = {
        {{other},
         {true},
         2,
         {"available rewarded revive available", "started rewarded revive available", "error -1 rewarded revive available",
          "available rewarded revive waited", "shown rewarded revive watched"}},
        {{other, other},
         {false},
         2,
         {"available rewarded revive available", "started rewarded revive available", "error -1 rewarded revive available",
          "available rewarded revive waited", "error -1 rewarded revive waited", "shown rewarded revive canceled"}},
        {{sdk::ErrorCode::FullscreenAdAlreadyShowing},
         {false},
         1,
         {"available rewarded revive available", "started rewarded revive available",
          "error -23 rewarded revive available", "shown rewarded revive canceled"}},
        {{sdk::ErrorCode::ActivitiesNotKept},
         {false},
         1,
         {"available rewarded revive available", "started rewarded revive available",
          "error -5602 rewarded revive available", "shown rewarded revive canceled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first code " << c.failures[0] << ", failures " << c.failures.size());
        // Every case gets its own runtime, SDK and manager, so scripts, request counters and the
        // current record cannot carry over. These locals shadow the fixture's members of the same
        // names.
        engine::Runtime rt;
        sdk::Mediation sim(rt, adstest::QuickSimulation());
        sdk::ConnectivityCheck connectivity(rt.mainThread());
        auto& obj = engine::CreateObject("AdsManager");
        auto& med = obj.AddComponent<Pelmark::MediationComp>();
        auto& ads = obj.AddComponent<AdsManager>();
        med.Construct(sim, {}, nullptr);
        ads.Construct(&connectivity);
        ads.CustomSettings = adstest::TestSettings();
        for (int i = 0; i < 3; ++i) rt.Frame(adstest::kDt);
        // Record subscribes through the fixture's pointer, which has to be aimed at this case's
        // manager first. The events list belongs to the fixture and outlives a case, so it is
        // emptied as well.
        this->ads = &ads;
        events.clear();
        Record();
        for (int code : c.failures) sim.ScriptShow(AdFormat::Rewarded, sdk::ShowOutcome::DisplayFail(code));
        std::vector<bool> results;
        auto& own = engine::CreateObject("o");
        ASSERT_EQ(AdsManager::ShowRewarded(&own, [&](bool w) { results.push_back(w); }, "revive"), EResultCode::OK);
        // 24 frames are 3 s, enough for a failed show, its repeat and a full one-second video.
        for (int i = 0; i < 24; ++i) rt.Frame(adstest::kDt);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(sim.showRequests(AdFormat::Rewarded), c.shows);
        EXPECT_EQ(events, c.events);
        // Whatever the outcome, the manager must end with no current record and with game input
        // released; a leftover of either would affect play or later shows.
        EXPECT_FALSE(ads.CurrentAdInfo.has_value());
        EXPECT_FALSE(rt.input().gameInputBlocked());
    }
}

TEST_F(Ads, AnInterstitialDisplayFailureNotShownAgainCountsAsADismissal) {
    Place();
    sim.ScriptShow(AdFormat::Interstitial, sdk::ShowOutcome::DisplayFail(sdk::ErrorCode::ActivitiesNotKept));
    std::vector<bool> results;
    ASSERT_EQ(AdsManager::ShowInter(owner, [&](bool d) { results.push_back(d); }, "select_skill"), EResultCode::OK);
    Frames(2);
    // The callback gets true although no ad was displayed: for an interstitial it reports that the
    // game may go on, not that something was watched.
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(events, (Strings{"available inter select_skill available", "started inter select_skill available",
                               "error -5602 inter select_skill available", "shown inter select_skill available"}));
    EXPECT_EQ(sim.showRequests(AdFormat::Interstitial), 1);
}

TEST_F(Ads, FailedLoadsAreRetriedOnRealTimeWhileTheGameIsPaused) {
    // Two failures are queued before Place because the first load happens during its start-up
    // frames. The manager still becomes ready, since readiness does not wait for a rewarded video.
    sim.ScriptLoad(AdFormat::Rewarded, sdk::LoadOutcome::Fail());
    sim.ScriptLoad(AdFormat::Rewarded, sdk::LoadOutcome::Fail());
    Place();
    engine::Time::SetScale(0);
    EXPECT_FALSE(RewardedReady());
    EXPECT_EQ(sim.loadRequests(AdFormat::Rewarded), 1);
    // Place has used 0.375 s, so this reaches 3.125 s without a second request. The next half
    // second, up to 3.625 s, contains the retry, and the 3.25 s after that contain the third load,
    // which succeeds.
    Seconds(2.75);
    EXPECT_EQ(sim.loadRequests(AdFormat::Rewarded), 1);
    Seconds(0.5);
    EXPECT_EQ(sim.loadRequests(AdFormat::Rewarded), 2);
    EXPECT_FALSE(RewardedReady());
    Seconds(3.25);
    EXPECT_EQ(sim.loadRequests(AdFormat::Rewarded), 3);
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    // Game time holds the three frames run by Place before the scale went to 0, and nothing more.
    EXPECT_DOUBLE_EQ(engine::Time::Now(), 3 * adstest::kDt) << "game time stood still throughout";
}

TEST_F(Ads, InterstitialCoolDownAndSwitch) {
    Place();
    engine::Time::SetScale(0);  // game time stays put while the cases are tried
    const double now = engine::Time::Now();
    struct Case {
        double sinceLast;
        bool on;
        EResultCode show;
    };
    // The bound is exclusive: 30 s after the last interstitial is still refused, one frame more
    // (30.125 s) is accepted. The third case is far past the cool-down but switched off, and it
    // reports the same ON_COOLDOWN code, so callers cannot tell the two apart.
    for (const Case& c : {Case{30, true, EResultCode::ON_COOLDOWN}, Case{30.125, true, EResultCode::OK},
                          Case{100, false, EResultCode::ON_COOLDOWN}}) {
        SCOPED_TRACE(testing::Message() << "since last " << c.sinceLast << (c.on ? " on" : " off"));
        ads->LastInterShown = now - c.sinceLast;
        ads->bIntersOn = c.on;
        EXPECT_EQ(AdsManager::HasLoadedAd(EAdType::INTER), c.show == EResultCode::OK);
        EXPECT_EQ(AdsManager::ShowInter("next_level_button"), c.show);
        // Lets the accepted ad play out, so that the next case is not refused because an ad is
        // still showing.
        Seconds(2);
    }
    EXPECT_EQ(sim.showRequests(AdFormat::Interstitial), 1);
    // The forced substitute passes the switch and the cool-down.
    ads->LastInterShown = now;
    // At this point the switch is still off from the last case and the cool-down has just been
    // restarted, so both obstacles are in force.
    EXPECT_EQ(AdsManager::ShowInterForced(nullptr, nullptr, "revive_r"), EResultCode::OK);
}

TEST_F(Ads, AZeroCoolDownIsNeverRestarted) {
    Place();
    ads->CooldownBetweenInterstitials = 0;
    ads->LastInterShown = 0;
    ASSERT_EQ(AdsManager::ShowInter("a"), EResultCode::OK);
    Seconds(2);
    // With a cool-down of zero the end of an ad leaves the timestamp alone, so the second request
    // is accepted straight away.
    EXPECT_EQ(ads->LastInterShown, 0);
    EXPECT_EQ(AdsManager::ShowInter("b"), EResultCode::OK);
}

TEST_F(Ads, CancelAllAdsSwitchesInterstitialsAndTheBannerOffForGood) {
    auto settings = adstest::TestSettings();
    settings.bUseBanners = true;
    Place(settings);
    AdsManager::ToggleBanner(true);
    EXPECT_TRUE(sim.bannerVisible("bn-unit"));
    AdsManager::CancelAllAds(true, true);
    EXPECT_FALSE(sim.bannerVisible("bn-unit"));
    // Asking for the banner again must not bring it back. Rewarded videos are untouched by the
    // cancellation, as the last check shows.
    AdsManager::ToggleBanner(true);
    EXPECT_FALSE(sim.bannerVisible("bn-unit"));
    EXPECT_EQ(AdsManager::ShowInter("next_level_button"), EResultCode::ON_COOLDOWN);
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::INTER));
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
}

TEST_F(Ads, HiddenBeforeRewardGivesExactlyOneFinish) {
    Place();
    std::vector<bool> results;
    AdsManager::ShowRewarded(owner, [&](bool w) { results.push_back(w); }, "revive");
    Frames(1);
    const sdk::AdRecord ad{"rv-unit", AdFormat::Rewarded};
    auto& e = sim.events(AdFormat::Rewarded);
    engine::LogCapture capture;
    // The SDK events are raised by hand in the reverse of the usual order. The hide settles the
    // show as canceled, and the reward that follows must neither change that result nor call back
    // again.
    e.hidden(ad);
    e.rewardReceived(ad);
    Seconds(2);  // the simulated reward and hide arrive too
    EXPECT_EQ(results, (std::vector<bool>{false}));
    // A stray second finish would reach the manager with no owner left.
    EXPECT_FALSE(capture.Contains("Ads Instigator"));
    EXPECT_EQ(events.back(), "shown rewarded revive canceled");
}

TEST_F(Ads, AMissingVideoStartsAConnectivityCheck) {
    sim.simulation().rewarded.fillRate = 0;
    connectivity.SetFixed(false);
    Place();
    engine::LogCapture capture;
    EXPECT_EQ(AdsManager::ShowRewarded(owner, [](bool) {}, "revive"), EResultCode::NOT_LOADED);
    // The check is started by the call itself, while its answer is handled on a later frame; hence
    // the frame before the log and the flag are read.
    EXPECT_EQ(connectivity.checks(), 1);
    Frames(1);
    EXPECT_TRUE(capture.Contains("[Tarnwick] Some problem with connection."));
    EXPECT_FALSE(ads->bHasInternet);
    EXPECT_TRUE(events.empty()) << "no record is current, so nothing is relabelled";
}

TEST_F(Ads, TheLoaderWaitForReadinessIsBounded) {
    struct Loader : engine::Component {
        bool done = false;
        double doneAt = -1;
    };
    struct Case {
        bool key;
        double doneAtLeast, doneBefore;
    };
    // Without a key the manager never gets ready, and the wait ends at the 4 s limit, observed
    // within two frames of it. With a key it ends as soon as the manager is ready, well under half
    // a second.
    for (const Case& c : {Case{false, 4.0, 4.25}, Case{true, 0, 0.5}}) {
        engine::Runtime rt;
        sdk::Mediation sim(rt, adstest::QuickSimulation());
        auto& obj = engine::CreateObject("AdsManager");
        auto& med = obj.AddComponent<Pelmark::MediationComp>();
        auto& ads = obj.AddComponent<AdsManager>();
        med.Construct(sim, {}, nullptr);
        ads.Construct(nullptr);
        ads.CustomSettings = adstest::TestSettings();
        if (!c.key) ads.CustomSettings.SDKKey = {};
        ads.ReadyWaitTimeoutSeconds = 4;
        // Game time is frozen, so a limit counted in game time would never run out.
        engine::Time::SetScale(0);
        auto& loader = engine::CreateObject("GameInstance").AddComponent<Loader>();
        // The lambda captures nothing and takes the loader as a parameter. The closure is a
        // temporary that is gone once this statement ends, so captures would dangle after the
        // first suspension, while parameters live in the coroutine frame.
        loader.StartRoutine([](Loader& self) -> engine::Routine {
            co_await AdsManager::WaitUntilReady();
            self.done = true;
            self.doneAt = engine::Time::RealNow();
        }(loader));
        engine::LogCapture capture;
        // The cap of 80 frames is 10 s, so a wait that never ends fails the assertion below
        // instead of hanging the run.
        for (int i = 0; i < 80 && !loader.done; ++i) rt.Frame(adstest::kDt);
        ASSERT_TRUE(loader.done) << "key " << c.key;
        EXPECT_GE(loader.doneAt, c.doneAtLeast);
        EXPECT_LT(loader.doneAt, c.doneBefore);
        EXPECT_EQ(AdsManager::Ready(), c.key);
        EXPECT_EQ(capture.Contains("going on without them"), !c.key);
    }
}

TEST_F(Ads, NoKeyEverReachesTheLog) {
    engine::LogCapture capture;
    // The most talkative level together with verbose logging and the debugger request, plus a
    // rewarded format that never fills, brings out as many messages as possible.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    sdk::Settings settings = sdk::Settings::Parse(std::string(R"({"mediation": {"sdk_key": ")") + adstest::kKey +
                                                  R"(", "rewarded_unit_id": "rv-unit", "interstitial_unit_id": "it-unit",
                                                     "show_mediation_debugger": true, "verbose_logging": true}})");
    sim.simulation().rewarded.fillRate = 0;
    Place(Pelmark::MediationCustomSettings::FromSettings(settings.mediation));
    AdsManager::ShowRewarded(owner, [](bool) {}, "revive");
    AdsManager::ShowInter("x");
    Seconds(8);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    // These two checks prove that debug output was really captured; without them the search below
    // would also pass on an empty log.
    EXPECT_TRUE(capture.Contains("Keyword recorded: tier:upper"));
    EXPECT_TRUE(capture.Contains("mediation debugger requested"));
    for (const auto& e : capture.entries()) EXPECT_EQ(e.text.find(adstest::kKey), std::string::npos) << e.text;
}

TEST_F(Ads, AnEmptyKeyOrUnitIdIsReportedWithoutLoading) {
    engine::LogCapture capture;
    auto settings = adstest::TestSettings();
    settings.RewardedID.clear();
    Place(settings);
    EXPECT_TRUE(capture.Contains("[Tarnwick] Rewarded ID in Settings is Empty!"));
    // An empty unit id stops its own format before any request is made, while the interstitial
    // still loads.
    EXPECT_EQ(sim.loadRequests(AdFormat::Rewarded), 0);
    EXPECT_TRUE(InterReady());
}

TEST_F(Ads, ADuplicateManagerRemovesItself) {
    Place();
    engine::LogCapture capture;
    auto& second = engine::CreateObject("AdsManager");
    second.AddComponent<AdsManager>();
    // A handle, because the whole scene object is destroyed during the next frame and a plain
    // pointer to it would dangle.
    engine::Handle<engine::SceneObject> secondHandle(&second);
    Frames(1);
    EXPECT_TRUE(capture.Contains("[Tarnwick] Two AdsManagers at the same time!"));
    EXPECT_FALSE(secondHandle.get());
    EXPECT_EQ(AdsManager::Instance(), ads);
}

TEST_F(Ads, ABareManagerFromInstanceDoesNotStartTheSdk) {
    engine::LogCapture capture;
    // With no manager in the scene, Instance creates one on a new object, but without the
    // mediation set-up that Place provides. Shows then return NOT_LOADED, unlike the ERROR given
    // when there is no manager at all.
    AdsManager* bare = AdsManager::Instance();
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(capture.Contains("[Tarnwick] AdsManager wasn't created yet!"));
    EXPECT_EQ(bare->object().name(), "AdsManager");
    Frames(3);
    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_EQ(AdsManager::ShowRewarded(owner, [](bool) {}, "revive"), EResultCode::NOT_LOADED);
}

TEST_F(Ads, WithoutAManagerEveryCallFailsSoftly) {
    engine::LogCapture capture;
    EXPECT_EQ(AdsManager::ShowRewarded(owner, [](bool) {}), EResultCode::ERROR);
    EXPECT_EQ(AdsManager::ShowInter(), EResultCode::ERROR);
    // One log line for each of the two calls above. Unlike Instance, these static calls do not
    // create a manager, so the later queries still find none.
    EXPECT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(AdsManager::ShowInterForced(nullptr, nullptr), EResultCode::ERROR);
    EXPECT_EQ(capture.entries().size(), 2u) << "the forced interstitial fails silently";
    EXPECT_TRUE(capture.Contains("[Tarnwick] Ads Manager doesn't exist!"));
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::REWARDED));
    // -1 stands for "no manager", which keeps it apart from a cool-down that has run out.
    EXPECT_EQ(AdsManager::CooldownLeft(), -1);
    EXPECT_FALSE(AdsManager::Ready());
}

TEST_F(Ads, BannersAreNotAskedAboutThroughHasLoadedAd) {
    Place();
    engine::LogCapture capture;
    EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::BANNER));
    EXPECT_TRUE(capture.Contains("[Tarnwick] Can't use this for banners!"));
}

TEST(AdsManagerTier, HandheldsAreUpperOnlyWhenStrongEverywhere) {
    struct Case {
        bool handheld;
        int memory, graphics, cores, width, height;
        const char* tier;
    };
    // A weak device that is not handheld is still upper. The second row is a handheld that passes
    // every check; each later row lowers one value of it (cores to 7, memory to 5000, graphics to
    // 2000, height to 1919), and one shortfall is enough for lower.
    for (const Case& c : {Case{false, 1000, 0, 2, 800, 600, "upper"}, Case{true, 8192, 2048, 8, 1080, 1920, "upper"},
                          Case{true, 8192, 2048, 7, 1080, 1920, "lower"}, Case{true, 5000, 2048, 8, 1080, 1920, "lower"},
                          Case{true, 8192, 2000, 8, 1080, 1920, "lower"}, Case{true, 8192, 2048, 8, 1080, 1919, "lower"}}) {
        sdk::DeviceInfo d{c.handheld, c.memory, c.graphics, c.cores, c.width, c.height};
        EXPECT_EQ(Pelmark::MediationComp::Tier(d), c.tier) << c.memory << " " << c.graphics << " " << c.cores;
    }
}

TEST_F(Ads, TheMediaSourceKeywordPassesAnAllowList) {
    Place();
    struct Case {
        std::string in, out;
    };
    // Whitespace and line breaks are removed, other characters outside the list turn into
    // underscores, an empty source becomes Organic, and the value is cut at 64 characters.
    for (const Case& c : {Case{"ads_network", "ads_network"}, Case{" a b\r\n", "ab"}, Case{"", "Organic"},
                          Case{"x:y,z\x01", "x_y_z_"}, Case{std::string(80, 'q'), std::string(64, 'q')}}) {
        AdsManager::AddMediaSource(c.in);
        EXPECT_EQ(sim.targetingKeywords().back(), "media_source:" + c.out) << c.in;
    }
    // Five calls leave a single media_source entry beside the tier and version keywords, so each
    // call replaces the previous value.
    EXPECT_EQ(sim.targetingKeywords().size(), 3u);
}

TEST_F(Ads, BannerLoadsAreReportedAsAvailability) {
    auto settings = adstest::TestSettings();
    settings.bUseBanners = true;
    sim.ScriptLoad(AdFormat::Banner, sdk::LoadOutcome::Fail());
    Place(settings);
    // No show was requested: the banner's load result alone raises the event. The rewarded and
    // interstitial loads of the same start-up raise none.
    EXPECT_EQ(events, (Strings{"available banner banner not_available"}));
}

}  // namespace
