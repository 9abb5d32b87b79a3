// The event hub, its level counters in the preference store and the level events they send to
// the event analytics: names, parameters in order, what is sent at once and what waits.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "sdk/EventAnalytics.h"

#include "Korvane/Scripts/Analytics/AnalyticsEventComposer.h"
#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"
#include "Korvane/Scripts/Analytics/LevelAnalyticsAdapter.h"
#include "Korvane/Scripts/Communicator.h"
#include "Korvane/Scripts/LevelInfoContainer.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Analytics;
using std::chrono::milliseconds;

// Entries are appended in the order they are written and the tests compare the list as a whole, so
// a missing, extra or reordered parameter fails just as a wrong value does.
sdk::Params Expected(std::initializer_list<std::pair<const char*, sdk::ParamValue>> entries) {
  sdk::Params params;
  for (const auto& [k, v] : entries) params.emplace_back(k, v);
  return params;
}

// Gives a std::string instead of a bare literal, so a parameter value built from it starts from
// text and not from a const char pointer.
std::string Text(const char* s) { return s; }

// Each test gets its own runtime, an in-memory analytics and a clock that stands still until the
// test changes now. Members are destroyed in reverse order, so the analytics goes before the
// runtime it was registered with.
struct LevelEvents : ::testing::Test {
  engine::Runtime rt;
  sdk::EventAnalytics analytics;  // in memory
  // Tests add milliseconds to this fixed instant, so the expected durations are exact and do not
  // depend on how fast the test runs.
  engine::WallClock::TimePoint now = engine::WallClock::TimePoint(std::chrono::seconds(1'700'000'000));

  LevelEvents() {
    // Done in the constructor, before a test body can place a hub, so that level events land in
    // the in-memory records from the first one on.
    EventAnalyticsClient::Use(rt, &analytics);
    // The lambda reads now at each call, so changing the member moves the clock. It also captures
    // this, which is why the destructor has to reset the clock: the lambda would otherwise outlive
    // the fixture it points to.
    engine::WallClock::Set([this] { return now; });
    // A static outlives the fixture, so a value left by one test would reach the next without this
    // line.
    LevelInfoContainer::ReplaysForWatchingAds = 0;
  }
  ~LevelEvents() override { engine::WallClock::Reset(); }

  // A hub placed in the scene, started by its first frame.
  Communicator& PlaceHub(bool enableAnalytics = true) {
    engine::SceneObject& object = rt.scene().CreateObject("Communicator");
    // The object stays inactive while the hub is added and its flag is set, so EnableAnalytics
    // already has its final value when the object is activated and the first frame runs.
    object.SetActive(false);
    Communicator& hub = object.AddComponent<Communicator>();
    hub.EnableAnalytics = enableAnalytics;
    object.SetActive(true);
    rt.Frame(0.02f);
    return hub;
  }

  // Lists sent and buffered events alike, in the order they were recorded; the sent flag of a
  // record tells the two apart.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& r : analytics.records()) names.push_back(r.name);
    return names;
  }
  // Needs at least one record, since back() on an empty container is undefined. That is why
  // several tests first ASSERT on Names().
  const sdk::AnalyticsRecord& Last() const { return analytics.records().back(); }
};

TEST_F(LevelEvents, AFreshInstallReadsTheDefaultCountersWithoutAnyKeyStored) {
  // The level number counts from 1 while the level index counts from 0, so the two defaults differ
  // although both mean the first level.
  EXPECT_EQ(LevelInfoContainer::LevelNumber(), 1);
  EXPECT_EQ(LevelInfoContainer::CurrentLevel(), 0);
  EXPECT_EQ(LevelInfoContainer::PlayedLevelsCount(), 0);
  EXPECT_EQ(LevelInfoContainer::LevelLoop(), 1);
}

TEST_F(LevelEvents, TheFirstLevelStartOfAFreshInstallIsSentAtOnce) {
  Communicator& hub = PlaceHub();
  hub.StartLevel();
  ASSERT_EQ(Names(), std::vector<std::string>{"level_start"});
  // The played count was 0 before the start, yet level_count is 1: the event counts the level that
  // is just starting.
  EXPECT_EQ(Last().params, Expected({{"level_number", std::int64_t{1}},
                                     {"level_name", Text("1_level")},
                                     {"level_count", std::int64_t{1}},
                                     {"level_diff", Text("easy")},
                                     {"level_loop", std::int64_t{1}},
                                     {"level_type", Text("normal")}}));
  EXPECT_TRUE(Last().sent);
  EXPECT_EQ(LevelInfoContainer::PlayedLevelsCount(), 1);
  // Reads the store itself and not the getter, which pins the key under which the count is kept.
  EXPECT_EQ(rt.preferences().GetInt("playedLevelsCount"), 1);
}

TEST_F(LevelEvents, AWinReportsTheLevelPlayedThenTheCountersMoveOnThenTheGameEnds) {
  Communicator& hub = PlaceHub();
  hub.StartLevel();
  // 95.8 s must be reported as a time of 95, so the fraction is cut off and not rounded up to 96.
  now += milliseconds(95'800);
  std::vector<int> atGameEnd;
  size_t eventsAtGameEnd = 0;
  // The listener copies the counters and the number of events while the game-end event is being
  // raised. After Win() returns, the order of these steps could no longer be seen.
  auto watch = hub.OnGameEnd.Subscribe([&] {
    atGameEnd = {LevelInfoContainer::LevelNumber(), LevelInfoContainer::CurrentLevel()};
    eventsAtGameEnd = analytics.records().size();
  });
  hub.Win();

  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  ASSERT_EQ(Names(), (std::vector<std::string>{"level_start", "level_finish"}));
  // All level values still describe level 1, although the stored number is 2 once Win() returns:
  // the event reports the level played, not the next one.
  EXPECT_EQ(Last().params, Expected({{"level_number", std::int64_t{1}},
                                     {"level_name", Text("1_level")},
                                     {"level_count", std::int64_t{1}},
                                     {"level_diff", Text("easy")},
                                     {"level_loop", std::int64_t{1}},
                                     {"level_type", Text("normal")},
                                     {"result", Text("win")},
                                     {"time", std::int64_t{95}},
                                     {"progress", std::int64_t{100}},
                                     {"continue", std::int64_t{0}}}));
  EXPECT_TRUE(Last().sent);
  EXPECT_EQ(atGameEnd, (std::vector<int>{2, 1})) << "the counters move on before the game-end event";
  EXPECT_EQ(eventsAtGameEnd, 2u);
  EXPECT_EQ(rt.preferences().GetInt("LevelNumber"), 2);
  EXPECT_EQ(rt.preferences().GetInt("CurrentLevel"), 1);
  EXPECT_EQ(LevelInfoContainer::LevelLoop(), 1);

  // A second start shows the moved counters in use: number 2, name 2_level and count 2.
  hub.StartLevel();
  EXPECT_EQ(Last().name, "level_start");
  EXPECT_EQ(Last().params[0], (std::pair<std::string, sdk::ParamValue>{"level_number", std::int64_t{2}}));
  EXPECT_EQ(Last().params[1], (std::pair<std::string, sdk::ParamValue>{"level_name", Text("2_level")}));
  EXPECT_EQ(Last().params[2], (std::pair<std::string, sdk::ParamValue>{"level_count", std::int64_t{2}}));
}

TEST_F(LevelEvents, ALossReportsNoProgressAndChangesNoCounter) {
  Communicator& hub = PlaceHub();
  hub.StartLevel();
  // One millisecond short of 13 s, so cutting gives 12 where rounding would give 13.
  now += milliseconds(12'999);
  int gameEnds = 0;
  auto watch = hub.OnGameEnd.Subscribe([&] { ++gameEnds; });
  hub.Lose();
  ASSERT_EQ(Names(), (std::vector<std::string>{"level_start", "level_finish"}));
  const sdk::Params& p = Last().params;
  // Asserted, not just expected, because the indexed reads up to p[8] below would run past a
  // shorter list.
  ASSERT_EQ(p.size(), 10u);
  EXPECT_EQ(p[0].second, sdk::ParamValue(std::int64_t{1}));
  EXPECT_EQ(p[6], (std::pair<std::string, sdk::ParamValue>{"result", Text("lose")}));
  EXPECT_EQ(p[7], (std::pair<std::string, sdk::ParamValue>{"time", std::int64_t{12}}));
  EXPECT_EQ(p[8], (std::pair<std::string, sdk::ParamValue>{"progress", std::int64_t{0}}));
  EXPECT_EQ(gameEnds, 1);
  EXPECT_EQ(LevelInfoContainer::LevelNumber(), 1);
  EXPECT_EQ(LevelInfoContainer::CurrentLevel(), 0);
  // This 1 comes from StartLevel(); the loss itself adds nothing.
  EXPECT_EQ(LevelInfoContainer::PlayedLevelsCount(), 1);
  EXPECT_EQ(LevelInfoContainer::LevelLoop(), 1);
}

TEST_F(LevelEvents, WithAnalyticsSwitchedOffTheCountersStillMoveButOnlyRateUsIsSent) {
  Communicator& hub = PlaceHub(/*enableAnalytics=*/false);
  hub.StartLevel();
  hub.Win();
  EXPECT_TRUE(analytics.records().empty());
  EXPECT_EQ(LevelInfoContainer::LevelNumber(), 2);
  EXPECT_EQ(LevelInfoContainer::PlayedLevelsCount(), 1);

  // Called on the adapter directly and not through the hub, so the hub's switched-off flag does
  // not hold it back.
  LevelAnalyticsAdapter::OnRateUs(5);
  ASSERT_EQ(Names(), std::vector<std::string>{"rate_us"});
  EXPECT_EQ(Last().params, Expected({{"rate_result", std::int64_t{5}}, {"show_reason", Text("end_first_level")}}));
  EXPECT_FALSE(Last().sent) << "the rate-us answer waits in the buffer";
  EXPECT_EQ(analytics.buffered(), 1u);
}

TEST_F(LevelEvents, FailuresOfTheSdkAreLoggedAndTheGameGoesOn) {
  Communicator& hub = PlaceHub();
  // Declared outside the block because the capture ends with it; the entries are copied out before
  // that.
  std::vector<engine::LogCapture::Entry> logged;
  {
    engine::LogCapture log;
    // Reports fail only during the start and flushes only during the win, so each call causes one
    // kind of failure and one log entry.
    analytics.FailReports(true);
    EXPECT_NO_THROW(hub.StartLevel());
    analytics.FailReports(false);
    analytics.FailFlushes(true);
    EXPECT_NO_THROW(hub.Win());
    analytics.FailFlushes(false);
    logged = log.entries();
  }
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].level, engine::LogLevel::Info);
  // rfind with position 0 can match only at the very beginning, so this tests the prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(logged[0].text.rfind("[Tarnwick] Failed to report event: ", 0), 0u) << logged[0].text;
  EXPECT_EQ(logged[1].text.rfind("[Tarnwick] Failed to send events buffer: ", 0), 0u) << logged[1].text;
  EXPECT_EQ(LevelInfoContainer::LevelNumber(), 2) << "the counters do not depend on the SDK";
  // The start, whose report failed, left no record. The finish was recorded, but its flush failed,
  // so it stays unsent.
  EXPECT_EQ(Names(), std::vector<std::string>{"level_finish"});
  EXPECT_FALSE(Last().sent);
}

TEST_F(LevelEvents, WithoutAPlacedHubOneIsMadeOnFirstUseAndKeptAcrossSceneLoads) {
  Communicator& hub = Communicator::Instance();
  EXPECT_EQ(hub.object().name(), "Korvane.Scripts.Communicator (Singleton)");
  EXPECT_TRUE(hub.object().persistent());
  EXPECT_EQ(&Communicator::Instance(), &hub);
  hub.StartLevel();
  EXPECT_EQ(LevelInfoContainer::PlayedLevelsCount(), 1) << "the counters subscribed while the hub was made";
}

TEST_F(LevelEvents, APlacedHubIsTheOneFound) {
  Communicator& hub = PlaceHub();
  EXPECT_EQ(&Communicator::Instance(), &hub);
  // Only the hub made on first use is made persistent; one placed in a scene is left as it was.
  EXPECT_FALSE(hub.object().persistent());
  EXPECT_EQ(LevelInfoContainer::CurrentUILevel, 1);
}

TEST_F(LevelEvents, TheLevelIndexWrapsAtTheEndOfALoopAndSkipsLevelsThatMayNotBePlayed) {
  PlaceHub();
  int tests = 0;
  // Three levels; the level test refuses the first answer only.
  LevelInfoContainer::Initialize(3, [] { return std::string("hard"); }, [&] { return ++tests > 1; });
  LevelInfoContainer::SetCurrentLevel(1);
  // From index 1 the next is 2, which the first test refuses. The one after would be 3, equal to
  // the level count, so the index wraps to 0 and the loop goes from 1 to 2. The second test
  // accepts 0.
  LevelInfoContainer::ChangeLevelNumber();
  EXPECT_EQ(LevelInfoContainer::CurrentLevel(), 0) << "1 -> 2 refused -> wrapped to 0";
  EXPECT_EQ(LevelInfoContainer::LevelLoop(), 2);
  EXPECT_EQ(tests, 2);
}

TEST_F(LevelEvents, AStoredIndexAtTheIntLimitWrapsInsteadOfOverflowing) {
  Communicator& hub = PlaceHub();
  // Written straight into the store, as a saved value would be, so the getters and the step after
  // a win have to cope with the largest int.
  rt.preferences().SetInt("CurrentLevel", std::numeric_limits<int>::max());
  rt.preferences().SetInt("LevelNumber", std::numeric_limits<int>::max());
  hub.StartLevel();
  hub.Win();
  EXPECT_EQ(LevelInfoContainer::CurrentLevel(), 0);
  EXPECT_EQ(LevelInfoContainer::LevelLoop(), 2);
  // The number stays at the limit while the index wraps to 0: adding one to the largest int would
  // be signed overflow, which is undefined.
  EXPECT_EQ(LevelInfoContainer::LevelNumber(), std::numeric_limits<int>::max());
}

TEST(AnalyticsEventComposer, NamesParametersOnceAndRefusesKindsOutsideItsLists) {
  EXPECT_EQ(AnalyticsEventComposer::GetEventName(AdsEventType::VideoAdsWatched), "video_ads_watch");
  EXPECT_EQ(AnalyticsEventComposer::GetEventName(AdsEventType::Banner), "banner");
  // A cast can produce a value outside the enum's list, and such a kind has to throw instead of
  // giving an event some name.
  EXPECT_THROW(AnalyticsEventComposer::GetEventName(static_cast<AdsEventType>(7)), std::out_of_range);

  AnalyticsEventComposer event(AdsEventType::VideAdsAvailable);
  // The setters chain on one event. The values are translated on the way in: INTER becomes
  // "interstitial" and "Chest_XX3" is put in lower case.
  event.SetType(Pelmark::EAdType::INTER).SetPlacement("Chest_XX3").SetConnectionCheck(true).SetAdsResult("available");
  EXPECT_EQ(event.parameters(),
            (AnalyticsEventComposer::Parameters{{"ad_type", std::string("interstitial")},
                                                {"placement", std::string("chest_xx3")},
                                                {"connection", true},
                                                {"result", std::string("available")}}));
  // The ads result and the end-game result share the name "result". A second value for a name is
  // refused, not written over the first.
  EXPECT_THROW(event.SetEndGameResult(EndGameType::Win), std::invalid_argument) << "\"result\" is set already";
  // The type is set already too, yet out_of_range is expected and not invalid_argument, so the
  // kind is checked before the duplicate.
  EXPECT_THROW(event.SetType(static_cast<Pelmark::EAdType>(3)), std::out_of_range);
}

}  // namespace
