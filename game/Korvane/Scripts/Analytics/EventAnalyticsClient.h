// The event-analytics SDK the running game reports to, as the front end handed it over; one per
// engine runtime, none in tests that do not give one (their events go nowhere).
#pragma once

namespace engine {
class Runtime;
}
namespace sdk {
class EventAnalytics;
}

namespace Korvane::Scripts::Analytics {

class EventAnalyticsClient {
 public:
  // The running engine's SDK, or null.
  static sdk::EventAnalytics* Current();
  // The SDK must outlive the runtime or be taken back with null.
  static void Use(engine::Runtime& runtime, sdk::EventAnalytics* sdk);

 private:
  sdk::EventAnalytics* _sdk = nullptr;
};

}  // namespace Korvane::Scripts::Analytics
