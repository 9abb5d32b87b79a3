// The advertisement analytics beside the manager on the simulated SDKs: which events, with which
// parameters, reach the event-analytics file, the attribution and the app-services clients.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"
#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/SdkClients.h"
#include "Tarnwick/TarnwickAnalytics/AnalyticsManager.h"
#include "Tarnwick/TarnwickAnalytics/AppServicesComp.h"
#include "Tarnwick/TarnwickAnalytics/AttributionComp.h"
#include "Tarnwick/TarnwickAnalytics/EventAnalyticsComp.h"
#include "Tarnwick/TarnwickAnalytics/LatencyRange.h"
#include "game/Tarnwick/AdsWorld.h"

namespace {

using Pelmark::AdsManager;
using sdk::AdFormat;
using TarnwickAnalytics::AnalyticsManager;

using TarnwickAnalytics::ParamText;

// "name key=value key=value" per record, in order.
std::string Line(const sdk::AnalyticsRecord& r) {
  std::string line = r.name;
  // Parameters keep the order in which they were recorded, so comparing whole lines checks their
  // order as well as their values.
  for (const auto& [k, v] : r.params) line += " " + k + "=" + ParamText(v);
  return line;
}

// The fixture joins the simulated mediation with three receiving clients and registers them with
// the runtime before any component is created. A test adjusts or scripts the simulation, calls
// PlaceBoth(), shows a video and lets time pass, then reads what each client has recorded.
// Settings that concern the first loads have to be made before PlaceBoth(). AdEvents() and Line()
// turn the records into text, so that a whole sequence can be compared at once.
struct AdsAnalytics : adstest::AdsWorld {
  sdk::EventAnalytics analytics;  // in memory
  // The source contains a blank, a colon and a line end on purpose; the keyword test checks what
  // becomes of each.
  sdk::Attribution attribution{rt.mainThread(), {"paid ads:net\n"}};
  sdk::AppServices appServices{rt.mainThread(), {sdk::DependencyStatus::Available, 0}};
  AnalyticsManager* manager = nullptr;
  TarnwickAnalytics::AppServicesComp* services = nullptr;

  AdsAnalytics() {
    // The clients are registered in the constructor so that components created later in a test
    // find them in place.
    auto& clients = Infrastructure::SdkClients::Of(rt);
    clients.mediation = &sim;
    clients.Use(&attribution);
    clients.Use(&appServices);
    Korvane::Scripts::Analytics::EventAnalyticsClient::Use(rt, &analytics);
  }
  ~AdsAnalytics() override {
    // The components go first, while the clients they use still exist. The event client is then
    // unregistered, because the runtime belongs to the base class and outlives the members of this
    // one.
    rt.scene().DestroyAll();
    Korvane::Scripts::Analytics::EventAnalyticsClient::Use(rt, nullptr);
  }
  // The analytics as the loader scene places them, then the manager.
  void PlaceBoth() {
    auto& object = engine::CreateObject("AnalyticsManager");
    // The manager is added ahead of the parts that report for it, and all of them stand in the
    // scene before Place() brings in the advertising side.
    manager = &object.AddComponent<AnalyticsManager>();
    object.AddComponent<TarnwickAnalytics::EventAnalyticsComp>();
    object.AddComponent<TarnwickAnalytics::AttributionComp>().AttributionDevKey = sdk::Secret("DEV-KEY-91b2");
    services = &object.AddComponent<TarnwickAnalytics::AppServicesComp>();
    Place();
    // The app-services check answers from its thread.
    for (int i = 0; i < 200 && !services->initialized(); ++i) {
      // The sleep gives the other thread real time to answer, and the frame lets the main thread
      // take the answer over. Simulated frames alone could run out before the thread has been
      // scheduled.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    // An ASSERT in a helper leaves the helper and not the test, so a test goes on after a failure
    // here, with the failure recorded.
    ASSERT_TRUE(services->initialized());
  }
  // The ad events, without the load latencies.
  std::vector<std::string> AdEvents() const {
    std::vector<std::string> out;
    // rfind with position 0 looks at the start of the name only, so this drops names that begin
    // with the load prefix, for both loaded and failed.
    for (const auto& r : analytics.records())
      if (r.name.rfind("on_ad_load", 0) != 0) out.push_back(Line(r));
    return out;
  }
  // Each client is searched separately. The event records are searched as whole lines, so a key
  // inside a longer text is found too; for the other two clients each parameter value is compared
  // with the rewarded unit's id.
  void ExpectNoKeyOrId() {
    for (const auto& r : analytics.records())
      for (const char* secret : {adstest::kKey, "DEV-KEY-91b2", "rv-unit", "it-unit", "bn-unit"})
        EXPECT_EQ(Line(r).find(secret), std::string::npos) << Line(r);
    for (const auto& e : appServices.events())
      for (const auto& [k, v] : e.params) EXPECT_NE(ParamText(v), "rv-unit") << k;
    for (const auto& r : attribution.revenues())
      for (const auto& [k, v] : r.params) EXPECT_NE(v, "rv-unit") << k;
  }
};

TEST_F(AdsAnalytics, AWatchedVideoIsAvailableStartedAndWatchedThenPaid) {
  engine::LogCapture log;
  PlaceBoth();
  EXPECT_FALSE(log.Contains("[Tarnwick] Error in initializing Analytics! It doesn't exist on Scene!"));
  EXPECT_TRUE(manager->bInitialized);
  AdsManager::ShowRewarded(owner, [](bool) {}, "revive");
  // Enough time for the scripted video to run to its end and for the events that follow to arrive.
  Seconds(1.5);
  // The order is part of the check: the payment is recorded after the start and before the watched
  // event.
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{
                            "video_ads_available ad_type=rewarded placement=revive connection=1 result=available",
                            "video_ads_started ad_type=rewarded placement=revive connection=1 result=available",
                            "ad_revenue amount=0.01 currency=USD",
                            "video_ads_watch ad_type=rewarded placement=revive connection=1 result=watched",
                        }));
  // The payment goes through a channel of its own; the remaining records share the events channel.
  for (const auto& r : analytics.records()) EXPECT_EQ(r.channel, r.name == "ad_revenue" ? "revenue" : "events");
  // An ASSERT, since the lines after it read the first element.
  ASSERT_EQ(attribution.revenues().size(), 1u);
  EXPECT_EQ(attribution.revenues()[0].network, "SimNetwork");
  EXPECT_EQ(attribution.revenues()[0].currency, "USD");
  ASSERT_EQ(appServices.events().size(), 1u);
  EXPECT_EQ(appServices.events()[0].name, "ad_impression");
  std::string impression;
  // Each pair is followed by a blank, so the expected text ends with one as well.
  for (const auto& [k, v] : appServices.events()[0].params) impression += k + "=" + ParamText(v) + " ";
  EXPECT_EQ(impression,
            "ad_platform=SimMediation ad_source=SimNetwork ad_unit_name=rewarded ad_format=rewarded value=0.01 "
            "currency=USD ");
  ExpectNoKeyOrId();
  // The device log is searched too, as a key could leak there without appearing in any record.
  for (const auto& entry : log.entries())
    for (const char* secret : {adstest::kKey, "DEV-KEY-91b2", "rv-unit"})
      EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

TEST_F(AdsAnalytics, AVideoClosedEarlyEndsCanceled) {
  PlaceBoth();
  // The outcome is scripted before the show it applies to.
  sim.ScriptShow(AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
  AdsManager::ShowRewarded(owner, [](bool) {}, "choose_buddy");
  Seconds(2);
  const auto events = AdEvents();
  // An empty list has no front or back to read, so the test ends here in that case.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "video_ads_available ad_type=rewarded placement=choose_buddy connection=1 result=available");
  EXPECT_EQ(events.back(), "video_ads_watch ad_type=rewarded placement=choose_buddy connection=1 result=canceled");
}

TEST_F(AdsAnalytics, AFailedVideoReportsTheDisplayErrorThenACancel) {
  PlaceBoth();
  sim.ScriptShow(AdFormat::Rewarded, sdk::ShowOutcome::DisplayFail(sdk::ErrorCode::FullscreenAdAlreadyShowing));
  AdsManager::ShowRewarded(owner, [](bool) {}, "revive");
  Seconds(2);
  const auto events = AdEvents();
  // The four are available, started, the display error and the watch event. No payment is among
  // them, as the video did not play.
  ASSERT_EQ(events.size(), 4u);
  // The text is cut before the error message, so the check does not depend on the wording of that
  // message.
  EXPECT_EQ(events[2].substr(0, events[2].find(" error_message")), "ad_display_error network=SimNetwork");
  EXPECT_NE(events[2].find("error_code=" + std::string(sdk::ErrorCodeName(sdk::ErrorCode::FullscreenAdAlreadyShowing))),
            std::string::npos);
  EXPECT_NE(events[2].find("placement=revive"), std::string::npos);
  EXPECT_EQ(events[3], "video_ads_watch ad_type=rewarded placement=revive connection=1 result=canceled");
  ExpectNoKeyOrId();
}

TEST_F(AdsAnalytics, AnUnavailableVideoSendsNothingAndItsSubstituteIsAnInterstitial) {
  // Set before the manager is placed, so that no rewarded video is loaded at the start either.
  sim.simulation().rewarded.fillRate = 0;
  PlaceBoth();
  int successes = 0;
  EXPECT_TRUE(AdHelper::TryShowReward(AdHelper::Revive, owner, [&] { ++successes; }, [] {}));
  // The reward is granted within the call itself: no frame has passed, so it does not wait for the
  // substitute to finish.
  EXPECT_EQ(successes, 1);
  Seconds(2);
  // The connectivity check the missing video started relabels the substitute's record.
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{
                            "video_ads_available ad_type=interstitial placement=revive_r connection=1 result=available",
                            "video_ads_started ad_type=interstitial placement=revive_r connection=1 result=available",
                            "video_ads_available ad_type=interstitial placement=revive_r connection=1 result=not_available",
                            "ad_revenue amount=0.01 currency=USD",
                            "video_ads_watch ad_type=interstitial placement=revive_r connection=1 result=not_available",
                        }));
  // With neither format there is nothing to report.
  analytics.Flush();
  // Marks the end of the records so far. Those of the first show contain video events and must not
  // count in the loop below.
  const size_t before = analytics.records().size();
  sim.simulation().interstitial.fillRate = 0;
  // The fill rate covers loads in general, and the scripted failure settles the next interstitial
  // load as well.
  sim.ScriptLoad(AdFormat::Interstitial, sdk::LoadOutcome::Fail());
  Seconds(1);
  // An interstitial loaded earlier may still be ready. The part below applies only when there is
  // none.
  if (!InterReady()) {
    EXPECT_FALSE(AdHelper::TryShowReward(AdHelper::Revive, owner, [] {}, [] {}));
    Frames(2);
    for (size_t i = before; i < analytics.records().size(); ++i)
      EXPECT_EQ(analytics.records()[i].name.rfind("video_ads", 0), std::string::npos) << analytics.records()[i].name;
  }
}

TEST_F(AdsAnalytics, LoadLatenciesAreReportedInBuckets) {
  // Both outcomes are scripted before PlaceBoth(), because the first loads begin there. 5500 ms
  // belongs to the bucket 1-5, and 6000 ms is the first value of 5-10.
  sim.ScriptLoad(AdFormat::Rewarded, sdk::LoadOutcome::Ok(5500));
  sim.ScriptLoad(AdFormat::Interstitial, sdk::LoadOutcome::Fail(sdk::ErrorCode::NoFill, 6000));
  PlaceBoth();
  // 6.5 s goes past both latencies, 5.5 s and 6 s.
  Seconds(6.5);  // the loads take their latency
  std::vector<std::string> loads;
  for (const auto& r : analytics.records())
    if (r.name.rfind("on_ad_load", 0) == 0) loads.push_back(Line(r));
  EXPECT_NE(std::find(loads.begin(), loads.end(), "on_ad_loaded latency=1-5 waterfall_name=default ad_type=rewarded"),
            loads.end());
  EXPECT_NE(std::find(loads.begin(), loads.end(),
                      "on_ad_load_fail latency=5-10 waterfall_name=default ad_type=interstitial"),
            loads.end());
}

TEST(LatencyRange, Buckets) {
  // The values lie on and just below the limits. A limit belongs to the upper bucket: 999 gives <1
  // and 1000 gives 1-5. The bucket 1-5 runs up to 5999, so 5500 is still in it.
  const std::pair<double, const char*> cases[] = {
      {0, "<1"},          {999, "<1"},         {1000, "1-5"},     {5500, "1-5"},     {5999, "1-5"},
      {6000, "5-10"},     {9999, "5-10"},      {10000, "10-15"},  {15000, "15-20"},  {20000, "20-25"},
      {25000, "25-30"},   {30000, "30-40"},    {40000, "40-50"},  {50000, "50-60"},  {60000, "60-90"},
      {90000, "90-120"},  {119999, "90-120"},  {120000, "120-180"}, {179999, "120-180"}, {180000, ">180"},
  };
  for (const auto& [ms, bucket] : cases) EXPECT_EQ(TarnwickAnalytics::GetLatencyRange(ms), bucket) << ms;
}

TEST_F(AdsAnalytics, ZeroRevenueReachesOnlyTheAttribution) {
  // The show itself goes normally, so only the amount decides who is told: the attribution gets a
  // record with 0, while the event records have no payment and the app services get no event.
  sim.simulation().rewarded.revenue = 0;
  PlaceBoth();
  AdsManager::ShowRewarded(owner, [](bool) {}, "revive");
  Seconds(1.5);
  for (const auto& r : analytics.records()) EXPECT_NE(r.channel, "revenue");
  EXPECT_TRUE(appServices.events().empty());
  ASSERT_EQ(attribution.revenues().size(), 1u);
  EXPECT_EQ(attribution.revenues()[0].revenue, 0);
}

TEST_F(AdsAnalytics, TheAttributionSourceBecomesASafeKeyword) {
  PlaceBoth();
  Frames(2);
  const auto& keywords = sim.targetingKeywords();
  // The source "paid ads:net" with its line end becomes paidads_net: the blank and the line end
  // go, and the colon turns into an underscore. The colon after media_source belongs to the
  // keyword's own form.
  EXPECT_NE(std::find(keywords.begin(), keywords.end(), "media_source:paidads_net"), keywords.end())
      << "blanks and line ends dropped, the colon replaced";
}

TEST_F(AdsAnalytics, AppServicesAnswerOnTheMainThreadOnly) {
  // The scene is built here without PlaceBoth(), which would already wait for the answer and leave
  // nothing to observe.
  auto& object = engine::CreateObject("AnalyticsManager");
  object.AddComponent<AnalyticsManager>();
  auto& comp = object.AddComponent<TarnwickAnalytics::AppServicesComp>();
  Place();
  // A default thread id means that the check has not run yet. The loop goes on until it has run
  // and the component has taken the answer.
  while (appServices.lastCheckThread() == std::thread::id{} || !comp.initialized()) {
    // Looked at before the frame of this round, when the other thread may already have finished:
    // its answer must not show until the main thread handles it.
    EXPECT_FALSE(comp.initialized()) << "nothing changes before the main thread takes the answer";
    EXPECT_FALSE(appServices.collecting());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
  }
  EXPECT_NE(appServices.lastCheckThread(), std::this_thread::get_id());
  EXPECT_TRUE(appServices.collecting());
}

TEST(AppServicesComp, AFailedCheckIsLoggedAndReportsNothing) {
  engine::Runtime rt;
  // Declared after the runtime, so it is destroyed before it. The scene is therefore cleared at
  // the end of the test, while this object still exists.
  sdk::AppServices services(rt.mainThread(), {sdk::DependencyStatus::UnavailableUpdating, 0});
  Infrastructure::SdkClients::Of(rt).Use(&services);
  engine::LogCapture log;
  auto& comp = engine::CreateObject("AppServices").AddComponent<TarnwickAnalytics::AppServicesComp>();
  // Waits for the log line, since initialized() stays false in this case and could not end the
  // loop.
  for (int i = 0; i < 200 && !log.Contains("UnavailableUpdating"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    rt.Frame(0.02f);
  }
  EXPECT_TRUE(log.Contains("[Tarnwick] App services are unavailable: UnavailableUpdating"));
  EXPECT_FALSE(comp.initialized());
  // The amount is above zero on purpose. Zero revenue is not reported in any case, so it would not
  // show that the failed check is what holds the event back.
  comp.OnRevenuePaid({"u", AdFormat::Rewarded, "net", 0.5});
  EXPECT_TRUE(services.events().empty());
  rt.scene().DestroyAll();
}

TEST_F(AdsAnalytics, StartsOnceAndEachForwardNeedsAStartedManager) {
  engine::LogCapture log;
  // Called before any manager exists: the static call has to log the message and return.
  AnalyticsManager::OnAdAvailable({"revive"});
  EXPECT_TRUE(log.Contains("[Tarnwick] Analytics Manager doesn't exist!"));
  PlaceBoth();
  // PlaceBoth() has already started the manager, so this is the second start, which has to be
  // answered with a message.
  manager->Init();
  EXPECT_TRUE(log.Contains(
      "[Tarnwick] Analytics is trying to initialize for the second time. Check if there is a logic error!"));
  auto& second = engine::CreateObject("Second").AddComponent<AnalyticsManager>();
  (void)second;
  // The second manager gets a frame to notice the first. The first one has to remain the instance
  // afterwards.
  Frames(1);
  EXPECT_TRUE(log.Contains("Already have Analytics on scene!"));
  EXPECT_EQ(AnalyticsManager::Instance(), manager);
}

TEST_F(AdsAnalytics, EventsAreLoggedOnTheDeviceOnlyWhenAsked) {
  PlaceBoth();
  auto* events = manager->EventAnalytics;
  ASSERT_NE(events, nullptr);
  // Capturing begins after the set-up, so only what the two sends below log is examined.
  engine::LogCapture log;
  events->SendAdEvent("video_ads_available", {"revive"});
  EXPECT_FALSE(log.Contains("Event: "));
  // The same event is sent again with nothing but this flag changed, so the difference in the log
  // comes from the flag.
  events->bLogEventsOnDevice = true;
  events->SendAdEvent("video_ads_available", {"revive"});
  EXPECT_TRUE(log.Contains("Event: video_ads_available and params: \nad_type: rewarded\nplacement: revive\nconnection: 1\nresult: available"));
}

}  // namespace
