/*
 * Passes the advertisement manager's signals on to the event-analytics component. OnCreate settles
 * which instance is the singleton, OnStart subscribes it to the manager, and Init looks up and
 * starts the components on the same object. The static senders all go through Events(), so an
 * event sent before Init or after the singleton is gone is logged and dropped.
 */
#include "Tarnwick/TarnwickAnalytics/AnalyticsManager.h"

#include "Tarnwick/Pelmark/AdsManager.h"
#include "Tarnwick/TarnwickAnalytics/AppServicesComp.h"
#include "Tarnwick/TarnwickAnalytics/AttributionComp.h"
#include "Tarnwick/TarnwickAnalytics/EventAnalyticsComp.h"

namespace TarnwickAnalytics {
namespace {

engine::Handle<AnalyticsManager>& Singleton() {
  static engine::Handle<AnalyticsManager> instance;
  return instance;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(AnalyticsManager, "AnalyticsManager");

void AnalyticsManager::VisitFields(engine::FieldReader& f) {
  f("bUseAutoInit", bUseAutoInit)("bSubscribeOnStart", bSubscribeOnStart);
}

// Looks the components up directly, because the cached pointers stay null until Init. A missing
// component is skipped.
void AnalyticsManager::ApplySettings(const sdk::Settings& settings) {
  if (auto* events = GetComponent<EventAnalyticsComp>()) events->ApplySettings(settings.eventAnalytics);
  if (auto* attribution = GetComponent<AttributionComp>()) attribution->ApplySettings(settings.attribution);
  if (auto* services = GetComponent<AppServicesComp>()) services->ApplySettings(settings.appServices);
}

void AnalyticsManager::OnCreate() {
  // A second instance, such as one from a scene loaded again, removes its own object and leaves
  // the first one registered.
  if (Exist() && Singleton().get() != this) {
    engine::Log::Warning("Already have Analytics on scene!");
    engine::Destroy(object());
    return;
  }
  Singleton() = engine::Handle<AnalyticsManager>(this);
  Pelmark::IAdsAnalytics::Placed() = this;
  object().SetPersistent(true);
}

void AnalyticsManager::OnStart() {
  // A duplicate must not subscribe, or each ad event would be sent twice.
  if (Singleton().get() == this && bSubscribeOnStart) SubscribeToAdsManager();
}

void AnalyticsManager::OnDestroy() {
  // The ids belong to the signals of the manager subscribed to, so that one is used here and not
  // whichever instance is current.
  if (Pelmark::AdsManager* ads = _subscribedTo.get()) {
    ads->OnAdAvailable.Unsubscribe(_available);
    ads->OnAdStarted.Unsubscribe(_started);
    ads->OnAdShown.Unsubscribe(_shown);
    ads->OnAdDisplayError.Unsubscribe(_error);
  }
  // A duplicate being destroyed must not clear the registration of the live singleton.
  if (Singleton().RawUnchecked() == this) {
    Singleton() = {};
    Pelmark::IAdsAnalytics::Placed() = nullptr;
  }
}

void AnalyticsManager::SubscribeToAdsManager() {
  // Makes a second call harmless while the manager subscribed to is still alive; otherwise the
  // handlers would be added again.
  if (_subscribedTo.get() != nullptr) return;
  if (!Pelmark::AdsManager::Exist()) {
    engine::Log::Error("[Tarnwick] Ads Manager doesn't exist!");
    return;
  }
  Pelmark::AdsManager* ads = Pelmark::AdsManager::Instance();
  _subscribedTo = engine::Handle<Pelmark::AdsManager>(ads);
  // The lambdas capture nothing and call static handlers, which find the singleton anew for each
  // event.
  _available = ads->OnAdAvailable.Subscribe([](const Pelmark::AdInfo& i) { OnAdAvailable(i); });
  // The manager's shown signal is the one reported as "video_ads_watch".
  _shown = ads->OnAdShown.Subscribe([](const Pelmark::AdInfo& i) { OnAdWatched(i); });
  _error = ads->OnAdDisplayError.Subscribe(
      [](const sdk::AdRecord& ad, const sdk::AdError& e, const Pelmark::AdInfo& i) { OnAdError(ad, e, i); });
  _started = ads->OnAdStarted.Subscribe([](const Pelmark::AdInfo& i) { OnAdStarted(i); });
}

void AnalyticsManager::Init() {
  if (bInitialized) {
    engine::Log::Error(
        "[Tarnwick] Analytics is trying to initialize for the second time. Check if there is a logic error!");
    return;
  }
  EventAnalytics = GetComponent<EventAnalyticsComp>();
  Attribution = GetComponent<AttributionComp>();
  // The two components are independent: when one is missing an error is logged and the other still
  // starts. The manager counts as initialised either way.
  if (EventAnalytics != nullptr) EventAnalytics->Init();
  else engine::Log::Error("[Tarnwick] No event-analytics component beside the analytics manager");
  if (Attribution != nullptr) Attribution->Init();
  else engine::Log::Error("[Tarnwick] No attribution component beside the analytics manager");
  bInitialized = true;
}

bool AnalyticsManager::Exist() { return Singleton().get() != nullptr; }

AnalyticsManager* AnalyticsManager::Instance() {
  AnalyticsManager* manager = Singleton().get();
  if (manager == nullptr) engine::Log::Error("AnalyticsManager wasn't created yet!");
  return manager;
}

// Callers must test the result for null. It is null without a singleton, before Init has cached
// the component, and while that component has not started.
EventAnalyticsComp* AnalyticsManager::Events() {
  AnalyticsManager* manager = Singleton().get();
  if (manager == nullptr) {
    engine::Log::Error("[Tarnwick] Analytics Manager doesn't exist!");
    return nullptr;
  }
  if (manager->EventAnalytics == nullptr || !manager->EventAnalytics->started()) {
    engine::Log::Warning("[Tarnwick] Event analytics are not started; the event is dropped");
    return nullptr;
  }
  return manager->EventAnalytics;
}

void AnalyticsManager::OnAdAvailable(const Pelmark::AdInfo& info) {
  if (auto* events = Events()) events->SendAdEvent("video_ads_available", info);
}

void AnalyticsManager::OnAdStarted(const Pelmark::AdInfo& info) {
  if (auto* events = Events()) events->SendAdEvent("video_ads_started", info);
}

void AnalyticsManager::OnAdWatched(const Pelmark::AdInfo& info) {
  if (auto* events = Events()) events->SendAdEvent("video_ads_watch", info);
}

void AnalyticsManager::OnAdError(const sdk::AdRecord& ad, const sdk::AdError& error, const Pelmark::AdInfo& info) {
  if (auto* events = Events()) events->SendDisplayError(ad, error, info);
}

void AnalyticsManager::RateUs(int rateResult) {
  if (auto* events = Events()) events->SendCustomEvent("rate_us", {{"rate_result", std::int64_t{rateResult}}}, false);
}

void AnalyticsManager::ABTestGroup(const std::string& group) {
  if (auto* events = Events()) events->SendCustomEvent("ab_test_group", {{"group", group}}, false);
}

// Unlike the two fixed events above, this one lets the caller choose the send flag; they pass
// false.
void AnalyticsManager::CustomEvent(const std::string& name, sdk::Params parameters, bool send) {
  if (auto* events = Events()) events->SendCustomEvent(name, std::move(parameters), send);
}

}  // namespace TarnwickAnalytics
