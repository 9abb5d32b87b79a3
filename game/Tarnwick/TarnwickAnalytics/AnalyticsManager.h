// The advertisement analytics: a singleton kept across scene loads, next to the advertisement
// manager, that turns the manager's lifecycle events into analytics events. Started by the
// manager once the mediation SDK is up.
#pragma once

#include <string>

#include "Tarnwick/Pelmark/AdInfo.h"
#include "Tarnwick/Pelmark/IAdsAnalytics.h"
#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace Pelmark {
class AdsManager;
}

namespace TarnwickAnalytics {

class AttributionComp;
class EventAnalyticsComp;

class AnalyticsManager : public engine::Component, public Pelmark::IAdsAnalytics {
 public:
  bool bUseAutoInit = true;
  bool bSubscribeOnStart = true;
  EventAnalyticsComp* EventAnalytics = nullptr;
  AttributionComp* Attribution = nullptr;
  bool bInitialized = false;

  void VisitFields(engine::FieldReader& f) override;
  // The switches and keys of the components on this object.
  void ApplySettings(const sdk::Settings& settings);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  bool UsesAutoInit() const override { return bUseAutoInit; }
  void Init() override;
  void SubscribeToAdsManager();

  static bool Exist();
  static AnalyticsManager* Instance();

  static void OnAdAvailable(const Pelmark::AdInfo& info);
  static void OnAdStarted(const Pelmark::AdInfo& info);
  static void OnAdWatched(const Pelmark::AdInfo& info);
  static void OnAdError(const sdk::AdRecord& ad, const sdk::AdError& error, const Pelmark::AdInfo& info);
  static void RateUs(int rateResult);
  static void ABTestGroup(const std::string& group);
  static void CustomEvent(const std::string& name, sdk::Params parameters, bool send);

 private:
  // The started event-analytics component, or null after logging why not.
  static EventAnalyticsComp* Events();

  engine::Handle<Pelmark::AdsManager> _subscribedTo;
  sdk::Signal<Pelmark::AdInfo>::Id _available = 0, _started = 0, _shown = 0;
  sdk::Signal<sdk::AdRecord, sdk::AdError, Pelmark::AdInfo>::Id _error = 0;
};

}  // namespace TarnwickAnalytics
