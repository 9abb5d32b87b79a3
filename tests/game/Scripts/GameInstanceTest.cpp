// The loader scene: one process-wide GameInstance, the bounded wait for the advertisement
// manager, ads switched off and the game scene "Develop" requested exactly once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "sdk/Sdk.h"
#include "Scripts/GameInstance.h"
#include "Scripts/GameScenes.h"
#include "Tarnwick/Pelmark/AdsManager.h"

namespace {

// Half a second is exact in binary, so frame times add up without rounding, and a wait given as a
// multiple of kDt ends on a frame boundary.
constexpr float kDt = 0.5f;  // real seconds per frame

// Nothing advances on its own here: a test starts the scenes, then steps rt by hand through Frames
// or RunUntil and looks at what has happened. RunUntil takes an absolute time since start-up, so
// waits measured from a later moment add their own starting time.
struct Loader : ::testing::Test {
  engine::Runtime rt;
  engine::LogCapture log;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kDt);
  }
  // Frames until `seconds` of real time have passed since start-up.
  void RunUntil(double seconds) {
    while (engine::Time::RealNow() + 1e-9 < seconds) rt.Frame(kDt);
  }
  // Counts load requests over the runtime's life rather than asking which scene is open, so a
  // repeated request shows up even if the scene was already active.
  int DevelopRequests() { return rt.scene().loadCount(GameScenes::kDevelop); }
  size_t GameInstances() {
    std::vector<GameInstance*> all;
    rt.scene().FindAll(all, true);
    return all.size();
  }
};

TEST_F(Loader, WithoutAManagerWaitsTenRealSecondsThenLoadsTheGameScene) {
  GameScenes::Start(rt);
  engine::Time::SetScale(0);  // the bound is real time
  RunUntil(kDt);              // the loader opens and its GameInstance starts
  const double started = engine::Time::RealNow();

  // Stops one frame before the bound, 9.5 s into the ten-second wait, where no request may have
  // been made yet.
  RunUntil(started + Pelmark::AdsManager::kDefaultReadyWaitSeconds - kDt);
  EXPECT_EQ(DevelopRequests(), 0);
  EXPECT_FALSE(rt.app().screenNeverSleeps);

  // Two frames past the bound, 11 s into the wait, leave room for the request and for the scene
  // load that follows it.
  RunUntil(started + Pelmark::AdsManager::kDefaultReadyWaitSeconds + 2 * kDt);
  EXPECT_EQ(rt.scene().activeScene(), GameScenes::kDevelop);
  EXPECT_TRUE(rt.app().screenNeverSleeps);
  EXPECT_TRUE(log.Contains("going on without them"));

  RunUntil(started + 30);
  EXPECT_EQ(DevelopRequests(), 1);
  ASSERT_TRUE(GameInstance::Exist());
  EXPECT_TRUE(GameInstance::Instance()->object().persistent());
}

struct LoaderWithAds : Loader {
  sdk::Mediation sim{rt, Quick()};
  sdk::ConnectivityCheck connectivity{rt.mainThread()};

  static sdk::MediationSimulation Quick() {
    sdk::MediationSimulation s;
    s.initDelaySeconds = 0;
    // Equal minimum and maximum leave no spread in the load latency, so each format loads after
    // exactly 0 ms.
    for (sdk::FormatSimulation* f : {&s.rewarded, &s.interstitial, &s.banner}) f->loadLatencyMinMs = f->loadLatencyMaxMs = 0;
    return s;
  }
  static sdk::Settings WithKey() {
    sdk::Settings settings;
    settings.mediation.sdkKey = sdk::Secret("test-key");
    settings.mediation.rewardedUnitId = "rv";
    settings.mediation.interstitialUnitId = "it";
    return settings;
  }
  // The body runs before sim and connectivity are destroyed, and rt, a member of the base,
  // outlives both. Scene objects that were handed pointers to them are therefore gone first.
  ~LoaderWithAds() override { rt.scene().DestroyAll(); }  // before the SDK goes
};

TEST_F(LoaderWithAds, AReadyManagerLetsTheGameSceneLoadAtOnceWithAdsSwitchedOff) {
  GameScenes::Start(rt, {&sim, &connectivity, WithKey(), {}});
  // Three seconds is well short of the ten-second default, so a load seen by now comes from the
  // manager being ready and not from the wait running out.
  RunUntil(3);
  EXPECT_EQ(rt.scene().activeScene(), GameScenes::kDevelop);
  EXPECT_EQ(DevelopRequests(), 1);
  ASSERT_TRUE(Pelmark::AdsManager::Exist()) << "the manager survives the scene load";
  EXPECT_TRUE(Pelmark::AdsManager::Ready());
  EXPECT_FALSE(Pelmark::AdsManager::Instance()->bIntersOn);
  EXPECT_FALSE(Pelmark::AdsManager::Instance()->bCanShowBanner);
  EXPECT_TRUE(rt.app().screenNeverSleeps);
}

TEST_F(LoaderWithAds, TheWaitForAManagerThatNeverGetsReadyIsItsSetting) {
  sdk::Settings settings;  // no key: the SDK never starts
  settings.ads.readyWaitTimeoutSeconds = 3;
  GameScenes::Start(rt, {&sim, &connectivity, settings, {}});
  RunUntil(kDt);
  const double started = engine::Time::RealNow();
  // With the setting at 3, the request must be absent 2.5 s into the wait and the scene open by 4
  // s.
  RunUntil(started + 3 - kDt);
  EXPECT_EQ(DevelopRequests(), 0);
  RunUntil(started + 3 + 2 * kDt);
  EXPECT_EQ(rt.scene().activeScene(), GameScenes::kDevelop);
  EXPECT_FALSE(Pelmark::AdsManager::Ready());
}

TEST_F(Loader, ASecondGameInstanceDestroysItselfAndWaitsNoSecondTime) {
  GameScenes::Start(rt);
  RunUntil(12);
  ASSERT_EQ(rt.scene().activeScene(), GameScenes::kDevelop);
  GameInstance* first = GameInstance::Instance();

  rt.scene().LoadScene(GameScenes::kLoader);  // the loader opened again
  Frames(1);
  EXPECT_EQ(GameInstances(), 1u);
  EXPECT_EQ(GameInstance::Instance(), first);
  // The 28 further seconds would cover another full ten-second wait, so a second request would
  // have been counted by now.
  RunUntil(40);
  EXPECT_EQ(DevelopRequests(), 1);
  EXPECT_EQ(rt.scene().activeScene(), GameScenes::kLoader);
}

TEST_F(Loader, OfTwoInstancesInTheLoaderTheOneStartingSecondDestroysItself) {
  GameScenes::Start(rt);
  // A second copy placed in the loader scene as it opens, before anything starts.
  engine::Runtime::HookId hook = 0;
  // The lambda reads hook by reference, after AddHook's result has been stored and the first frame
  // runs. Removing itself makes it fire once, so just one copy is added.
  hook = rt.AddHook(engine::Phase::FrameStart, [&] {
    engine::CreateObject("Copy").AddComponent<GameInstance>();
    rt.RemoveHook(hook);
  });
  Frames(1);
  EXPECT_EQ(GameInstances(), 1u);
  EXPECT_EQ(rt.scene().FindByName("Copy"), nullptr);
  ASSERT_TRUE(GameInstance::Exist());
  EXPECT_EQ(GameInstance::Instance()->object().name(), "GameInstance");
  RunUntil(20);
  EXPECT_EQ(DevelopRequests(), 1);
}

TEST_F(Loader, AskingForTheInstanceCreatesOneThatPersistsOnceStarted) {
  GameScenes::Register(rt.scene());
  ASSERT_FALSE(GameInstance::Exist());
  GameInstance& instance = GameInstance::I();
  EXPECT_EQ(rt.scene().FindByName("GameInstance"), &instance.object());
  // Creating the instance on demand does not make it persistent; that happens when it starts, in
  // the first frame below.
  EXPECT_FALSE(instance.object().persistent());
  EXPECT_EQ(&GameInstance::I(), &instance);

  Frames(1);
  EXPECT_TRUE(instance.object().persistent());
  RunUntil(12);
  EXPECT_EQ(rt.scene().activeScene(), GameScenes::kDevelop);
  EXPECT_EQ(GameInstance::Instance(), &instance);
}

}  // namespace
