/*
 * Keeps the SDK pointer in an extension of the engine runtime; a lookup gives null without a
 * runtime, without the extension, or while the extension holds null.
 */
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
