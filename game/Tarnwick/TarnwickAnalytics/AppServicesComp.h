// Reports every paid impression to the application-services SDK once its dependency check has
// passed. The check completes on a worker thread; its answer is handled on the main thread.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "sdk/Sdk.h"

namespace TarnwickAnalytics {

class AppServicesComp : public engine::Component {
 public:
  std::string AdPlatform;  // the mediation platform's name; its own default where empty

  void ApplySettings(const sdk::AppServicesSettings& settings) { AdPlatform = settings.adPlatform; }
  void OnStart() override;
  void OnDestroy() override { _hooks.Clear(); }

  bool initialized() const { return bInitialized; }
  void OnRevenuePaid(const sdk::AdRecord& ad);

 private:
  void OnDependencies(sdk::DependencyStatus status);

  // Per component, not per process: written only on the main thread.
  bool bInitialized = false;
  sdk::Hooks _hooks;
};

}  // namespace TarnwickAnalytics
