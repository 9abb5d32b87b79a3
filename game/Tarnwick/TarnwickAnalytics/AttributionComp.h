// Starts the attribution SDK, tells it of every paid impression and hands the attribution source
// it reports to the advertisement manager as a targeting keyword.
#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace TarnwickAnalytics {

class AttributionComp : public engine::Component {
 public:
  sdk::Secret AttributionDevKey;  // from the SDK settings file only
  std::string AppID_IOs;
  bool bIsDebug = false;
  std::string MediationNetwork;

  void VisitFields(engine::FieldReader& f) override { f("bIsDebug", bIsDebug); }
  void ApplySettings(const sdk::AttributionSettings& settings);
  void OnDestroy() override { _hooks.Clear(); }

  void Init();
  void SetAdRevenue(const sdk::AdRecord& ad);
  void OnConversionDataSuccess(const std::map<std::string, std::string>& data);

  // The mediation platform's own name, where the settings name none.
  static constexpr const char* kDefaultMediationNetwork = "SimMediation";

 private:
  sdk::Hooks _hooks;
};

// What an ad unit is called in analytics: its format. Unit ids are deployment settings and stay
// out of every event.
std::string AdUnitName(const sdk::AdRecord& ad);

}  // namespace TarnwickAnalytics
