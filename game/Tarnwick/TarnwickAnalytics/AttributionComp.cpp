/*
 * Feeds paid-impression events from the mediation SDK to the attribution SDK, and passes the media
 * source that comes back on to the ad manager. Init reads the fields that ApplySettings copies in,
 * so settings must be applied first. The subscriptions live in the hook list, which is cleared on
 * destruction.
 */
#include "Tarnwick/TarnwickAnalytics/AttributionComp.h"

#include "Scripts/Infrastructure/SdkClients.h"
#include "Tarnwick/Pelmark/AdsManager.h"

namespace TarnwickAnalytics {

ENGINE_REGISTER_COMPONENT(AttributionComp, "AttributionComp");

std::string AdUnitName(const sdk::AdRecord& ad) { return sdk::FormatName(ad.format); }

void AttributionComp::ApplySettings(const sdk::AttributionSettings& settings) {
  AttributionDevKey = settings.devKey;
  AppID_IOs = settings.appId;
  bIsDebug = settings.debug;
  MediationNetwork = settings.mediationNetwork;
}

void AttributionComp::Init() {
  auto& clients = Infrastructure::SdkClients::Current();
  sdk::Attribution& attribution = clients.Attribution();
  attribution.SetDebug(bIsDebug);
  // Holds a handle instead of a bare this: conversion data that arrives after the component is
  // gone is dropped.
  attribution.Init(AttributionDevKey, [self = engine::Handle<AttributionComp>(this)](const auto& data) {
    if (AttributionComp* comp = self.get()) comp->OnConversionDataSuccess(data);
  });
  attribution.Start();
  attribution.StartAdRevenue();
  engine::Log::Info("[Tarnwick] Attribution started");
  sdk::Mediation* mediation = clients.mediation;
  // A second Init repeats the SDK calls above but does not subscribe again, which would report
  // each impression twice.
  if (mediation == nullptr || !_hooks.empty()) return;
  for (sdk::AdFormat format : {sdk::AdFormat::Rewarded, sdk::AdFormat::Interstitial, sdk::AdFormat::Banner})
    _hooks.Add(mediation->events(format).revenuePaid, mediation->lifetime(),
               [this](const sdk::AdRecord& ad) { SetAdRevenue(ad); });
}

// Every paid impression, zero revenue too.
void AttributionComp::SetAdRevenue(const sdk::AdRecord& ad) {
  Infrastructure::SdkClients::Current().Attribution().LogAdRevenue(
      {ad.networkName, MediationNetwork.empty() ? kDefaultMediationNetwork : MediationNetwork, ad.revenue, "USD",
       {{"custom_AdUnitIdentifier", AdUnitName(ad)}}});
}

void AttributionComp::OnConversionDataSuccess(const std::map<std::string, std::string>& data) {
  // Only a missing key counts as Organic; a present but empty value is passed on as it is.
  auto it = data.find("media_source");
  Pelmark::AdsManager::AddMediaSource(it == data.end() ? "Organic" : it->second);
}

}  // namespace TarnwickAnalytics
