/*
 * Forwards paid impressions from the mediation SDK as "ad_impression" events. OnStart asks for the
 * dependency check, and a good answer turns collection on and hooks the revenue signals of all
 * three formats. After any other answer nothing is hooked and OnRevenuePaid ignores its calls.
 */
#include "Tarnwick/TarnwickAnalytics/AppServicesComp.h"

#include <sstream>

#include "Scripts/Infrastructure/SdkClients.h"
#include "Tarnwick/TarnwickAnalytics/AttributionComp.h"

namespace TarnwickAnalytics {

ENGINE_REGISTER_COMPONENT(AppServicesComp, "AppServicesComp");

void AppServicesComp::OnStart() {
  Infrastructure::SdkClients::Current().AppServices().CheckDependenciesAsync(
      [self = engine::Handle<AppServicesComp>(this)](sdk::DependencyStatus status) {
        if (AppServicesComp* comp = self.get()) comp->OnDependencies(status);
      });
}

void AppServicesComp::OnDependencies(sdk::DependencyStatus status) {
  if (status != sdk::DependencyStatus::Available) {
    engine::Log::Error(std::string("[Tarnwick] App services are unavailable: ") + sdk::DependencyStatusName(status));
    return;
  }
  auto& clients = Infrastructure::SdkClients::Current();
  clients.AppServices().EnableCollection(true);
  // The empty test keeps a second answer from hooking the signals again, which would report each
  // impression twice.
  if (sdk::Mediation* mediation = clients.mediation; mediation != nullptr && _hooks.empty()) {
    for (sdk::AdFormat format : {sdk::AdFormat::Rewarded, sdk::AdFormat::Interstitial, sdk::AdFormat::Banner})
      _hooks.Add(mediation->events(format).revenuePaid, mediation->lifetime(),
                 [this](const sdk::AdRecord& ad) { OnRevenuePaid(ad); });
  }
  bInitialized = true;
}

void AppServicesComp::OnRevenuePaid(const sdk::AdRecord& ad) {
  // Zero and negative revenue is not reported.
  if (!bInitialized || ad.revenue <= 0) return;
  Infrastructure::SdkClients::Current().AppServices().LogEvent(
      "ad_impression", {{"ad_platform", AdPlatform.empty() ? std::string(AttributionComp::kDefaultMediationNetwork) : AdPlatform},
                        {"ad_source", ad.networkName},
                        {"ad_unit_name", AdUnitName(ad)},
                        {"ad_format", std::string(sdk::FormatName(ad.format))},
                        {"value", ad.revenue},
                        {"currency", std::string("USD")}});
  // The stream keeps six significant digits, so 0.01234567 is logged as 0.0123457 while the event
  // carries the full value.
  std::ostringstream value;
  value << ad.revenue;
  engine::Log::Info("Revenue logged " + value.str());
}

}  // namespace TarnwickAnalytics
