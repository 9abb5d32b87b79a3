// The event-analytics SDK the running game reports to, as the front end handed it over; one per
// engine runtime, none in tests that do not give one (their events go nowhere).
#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"

#include "engine/Runtime.h"

namespace Korvane::Scripts::Analytics {

sdk::EventAnalytics* EventAnalyticsClient::Current() {
  if (!engine::Runtime::Exists()) return nullptr;
  auto* client = engine::Runtime::Current().FindExtension<EventAnalyticsClient>();
  return client != nullptr ? client->_sdk : nullptr;
}

void EventAnalyticsClient::Use(engine::Runtime& runtime, sdk::EventAnalytics* sdk) {
  runtime.Extension<EventAnalyticsClient>()._sdk = sdk;
}

}  // namespace Korvane::Scripts::Analytics
