// Advertisement events, load latencies and ad revenue to the event-analytics SDK.
#pragma once

#include <string>

#include "Tarnwick/Pelmark/AdInfo.h"
#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace TarnwickAnalytics {

class EventAnalyticsComp : public engine::Component {
 public:
  bool bSendAdRevenue = true;
  bool bSendLatencyEvents = true;
  bool bLogEventsOnDevice = false;

  void VisitFields(engine::FieldReader& f) override;
  void ApplySettings(const sdk::EventAnalyticsSettings& settings);
  void OnDestroy() override { _hooks.Clear(); }

  // Takes the launch's SDK and hooks the mediation SDK's loads and paid impressions.
  void Init();
  bool started() const { return _sdk != nullptr; }

  void SendCustomEvent(const std::string& name, sdk::Params parameters, bool send);
  void SendAdEvent(const std::string& name, const Pelmark::AdInfo& info);
  void SendDisplayError(const sdk::AdRecord& ad, const sdk::AdError& error, const Pelmark::AdInfo& info);

  static sdk::Params GetAdAttributes(const Pelmark::AdInfo& info);

 private:
  void OnLoadResult(bool loaded, sdk::AdFormat format, double latencyMs, const std::string& waterfall);
  void OnRevenuePaid(const sdk::AdRecord& ad);

  sdk::EventAnalytics* _sdk = nullptr;
  sdk::Secret _apiKey;
  sdk::Hooks _hooks;
};

// A parameter's value as a log line shows it.
std::string ParamText(const sdk::ParamValue& value);

}  // namespace TarnwickAnalytics
