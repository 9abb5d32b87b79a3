/*
 * Turns ad activity into named events with parameters for the event-analytics SDK. Mediation
 * callbacks arrive in OnLoadResult and OnRevenuePaid; load results, ad events and display errors
 * all end in SendCustomEvent, while revenue goes to the SDK by its own call. ApplySettings must
 * run before Init, which activates the SDK with the stored key. While _sdk is null, custom events
 * are dropped with an error line and revenue is dropped silently.
 */
#include "Tarnwick/TarnwickAnalytics/EventAnalyticsComp.h"

#include <exception>
#include <sstream>
#include <variant>

#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"
#include "Scripts/Infrastructure/SdkClients.h"
#include "Tarnwick/TarnwickAnalytics/LatencyRange.h"

namespace TarnwickAnalytics {
namespace {

const char* AdTypeName(Pelmark::EAdType type) {
  switch (type) {
    case Pelmark::EAdType::REWARDED: return "rewarded";
    case Pelmark::EAdType::INTER: return "interstitial";
    case Pelmark::EAdType::BANNER: return "banner";
  }
  // A value outside the three cases is reported as rewarded.
  return "rewarded";
}

std::string OrNull(const std::string& text) { return text.empty() ? "NULL" : text; }

}  // namespace

ENGINE_REGISTER_COMPONENT(EventAnalyticsComp, "EventAnalyticsComp");

std::string ParamText(const sdk::ParamValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Strings and bools are taken out before the stream, which would print a bool as 1 or 0.
        if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else {
          std::ostringstream out;
          out << v;
          return out.str();
        }
      },
      value);
}

void EventAnalyticsComp::VisitFields(engine::FieldReader& f) {
  f("bSendAdRevenue", bSendAdRevenue)("bSendLatencyEvents", bSendLatencyEvents)("bLogEventsOnDevice",
                                                                                 bLogEventsOnDevice);
}

void EventAnalyticsComp::ApplySettings(const sdk::EventAnalyticsSettings& settings) {
  bSendAdRevenue = settings.sendAdRevenue;
  bSendLatencyEvents = settings.sendLatencyEvents;
  bLogEventsOnDevice = settings.logEventsOnDevice;
  _apiKey = settings.apiKey;
}

void EventAnalyticsComp::Init() {
  _sdk = Korvane::Scripts::Analytics::EventAnalyticsClient::Current();
  // Without an SDK nothing is subscribed either, so later ad loads do not each log an error.
  if (_sdk == nullptr) {
    engine::Log::Warning("[Tarnwick] The event-analytics SDK is not connected; ad events go nowhere");
    return;
  }
  _sdk->Activate(_apiKey);
  engine::Log::Info("[Tarnwick] Event analytics started");
  sdk::Mediation* mediation = Infrastructure::SdkClients::Current().mediation;
  // Without mediation, events passed in directly are still sent. A filled hook list means an
  // earlier Init subscribed, and doing so again would double every event.
  if (mediation == nullptr || !_hooks.empty()) return;
  for (sdk::AdFormat format : {sdk::AdFormat::Rewarded, sdk::AdFormat::Interstitial, sdk::AdFormat::Banner}) {
    auto& events = mediation->events(format);
    // The hooks capture a bare this, so they rely on OnDestroy clearing them; format is copied
    // because the loop variable is gone when a load ends.
    _hooks.Add(events.loaded, mediation->lifetime(), [this, format](const std::string&, const sdk::AdRecord& ad) {
      OnLoadResult(true, format, ad.latencyMs, ad.waterfallName);
    });
    _hooks.Add(events.loadFailed, mediation->lifetime(), [this, format](const std::string&, const sdk::AdError& e) {
      OnLoadResult(false, format, e.latencyMs, e.waterfallName);
    });
    _hooks.Add(events.revenuePaid, mediation->lifetime(), [this](const sdk::AdRecord& ad) { OnRevenuePaid(ad); });
  }
}

void EventAnalyticsComp::SendCustomEvent(const std::string& name, sdk::Params parameters, bool send) {
  if (_sdk == nullptr) {
    engine::Log::Error("[Tarnwick] No event-analytics SDK to send \"" + name + "\" to");
    return;
  }
  // Logged before sending because the parameters are moved away below; the line therefore appears
  // even if the report then throws.
  if (bLogEventsOnDevice) {
    std::string line = "Event: " + name + " and params: ";
    for (const auto& [key, value] : parameters) line += "\n" + key + ": " + ParamText(value);
    engine::Log::Info(line);
  }
  // A failing report costs the event, not the caller: a std::exception is logged and swallowed,
  // anything else passes through.
  try {
    if (send) _sdk->ReportNow(name, std::move(parameters));
    else _sdk->Report(name, std::move(parameters));
  } catch (const std::exception& error) {
    engine::Log::Info(std::string("[Tarnwick] Failed to report event: ") + error.what());
  }
}

sdk::Params EventAnalyticsComp::GetAdAttributes(const Pelmark::AdInfo& info) {
  // The explicit std::string and int64 pick the variant's alternative instead of leaving it to
  // conversion; connection goes out as 1 or 0, not as a bool.
  return {{"ad_type", std::string(AdTypeName(info.AdType))},
          {"placement", info.Placement},
          {"connection", std::int64_t{info.HasInternet ? 1 : 0}},
          {"result", info.Availability}};
}

void EventAnalyticsComp::SendAdEvent(const std::string& name, const Pelmark::AdInfo& info) {
  SendCustomEvent(name, GetAdAttributes(info), false);
}

void EventAnalyticsComp::SendDisplayError(const sdk::AdRecord& ad, const sdk::AdError& error,
                                          const Pelmark::AdInfo& info) {
  // An empty network becomes "unknown" and empty error texts become "NULL"; placement goes out
  // unchanged, even when empty.
  SendCustomEvent("ad_display_error",
                  {{"network", ad.networkName.empty() ? std::string("unknown") : ad.networkName},
                   {"error_message", OrNull(error.message)},
                   {"error_code", std::string(sdk::ErrorCodeName(error.code))},
                   {"ad_load_failure_info", OrNull(error.loadFailureInfo)},
                   {"placement", info.Placement}},
                  false);
}

void EventAnalyticsComp::OnLoadResult(bool loaded, sdk::AdFormat format, double latencyMs,
                                      const std::string& waterfall) {
  if (!bSendLatencyEvents) return;
  // A load of 7200 ms is sent with latency "5-10", the bucket's name and not the number.
  SendCustomEvent(loaded ? "on_ad_loaded" : "on_ad_load_fail",
                  {{"latency", GetLatencyRange(latencyMs)},
                   {"waterfall_name", waterfall},
                   {"ad_type", std::string(sdk::FormatName(format))}},
                  false);
}

void EventAnalyticsComp::OnRevenuePaid(const sdk::AdRecord& ad) {
  // Zero and negative revenue is left out here, although AttributionComp forwards it.
  if (!bSendAdRevenue || ad.revenue <= 0 || _sdk == nullptr) return;
  try {
    _sdk->ReportRevenue(ad.revenue, "USD");
  } catch (const std::exception& error) {
    engine::Log::Info(std::string("[Tarnwick] Failed to report event: ") + error.what());
  }
}

}  // namespace TarnwickAnalytics
