/*
 * Collects named values for one analytics event and passes them to the SDK client that is current
 * at the moment of reporting. The chained setters all go through Add, which keeps call order and
 * refuses a repeated name; Report then turns the event kind into its name and converts the values
 * to the SDK's types. Parameters have to be set before Report, which leaves them in place, so a
 * second call hands over the same event again. With no current client the event is dropped without
 * a log line.
 */
#include "Korvane/Scripts/Analytics/AnalyticsEventComposer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <type_traits>

#include "engine/Log.h"
#include "sdk/EventAnalytics.h"

#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"

namespace Korvane::Scripts::Analytics {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const char* EndGameName(EndGameType type) {
  switch (type) {
    case EndGameType::Win: return "win";
    case EndGameType::Lose: return "lose";
    case EndGameType::Restart: return "restart";
    case EndGameType::Leave: return "leave";
  }
  // Reached only by a value outside the enumeration, such as a cast integer. Leaving out a default
  // lets the compiler warn when a new enumerator has no case.
  throw std::out_of_range("endGameType");
}

sdk::Params ToSdk(const AnalyticsEventComposer::Parameters& parameters) {
  sdk::Params params;
  params.reserve(parameters.size());
  for (const auto& [name, value] : parameters) {
    // The init capture gives the structured binding an ordinary name, since C++17 lambdas cannot
    // capture one directly.
    std::visit(
        [&, &key = name](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // Only int is widened to 64 bits; the exact type test leaves bool and string as they
          // are.
          if constexpr (std::is_same_v<V, int>) params.emplace_back(key, static_cast<std::int64_t>(v));
          else params.emplace_back(key, v);
        },
        value);
  }
  return params;
}

}  // namespace

// The scan runs before the insertion, so a refused duplicate changes nothing: after
// SetProgress(10), SetProgress(20) throws and 10 stays.
AnalyticsEventComposer& AnalyticsEventComposer::Add(const std::string& name, Value value) {
  for (const auto& entry : _eventContainer)
    if (entry.first == name) throw std::invalid_argument("analytics parameter \"" + name + "\" is already set");
  _eventContainer.emplace_back(name, std::move(value));
  return *this;
}

AnalyticsEventComposer& AnalyticsEventComposer::SetLevelNumber(int levelNumber) { return Add("level_number", levelNumber); }
AnalyticsEventComposer& AnalyticsEventComposer::SetLevelName(const std::string& levelName) {
  return Add("level_name", levelName);
}
AnalyticsEventComposer& AnalyticsEventComposer::SetLevelCount(int levelCount) { return Add("level_count", levelCount); }
AnalyticsEventComposer& AnalyticsEventComposer::SetLevelDifficult(const std::string& difficulty) {
  return Add("level_diff", difficulty);
}
AnalyticsEventComposer& AnalyticsEventComposer::SetLevelLoop(int levelLoop) { return Add("level_loop", levelLoop); }
AnalyticsEventComposer& AnalyticsEventComposer::SetLevelType(const std::string& levelType) {
  return Add("level_type", levelType);
}
// Shares the name "result" with SetAdsResult, so one event can carry only one of the two. The
// explicit std::string matters because under older variant rules a const char* could turn into the
// bool alternative.
AnalyticsEventComposer& AnalyticsEventComposer::SetEndGameResult(EndGameType result) {
  return Add("result", std::string(EndGameName(result)));
}
AnalyticsEventComposer& AnalyticsEventComposer::SetLevelPlayTime(int seconds) { return Add("time", seconds); }
AnalyticsEventComposer& AnalyticsEventComposer::SetProgress(int progress) { return Add("progress", progress); }
AnalyticsEventComposer& AnalyticsEventComposer::SetAmountContinuePlayForAds(int amount) { return Add("continue", amount); }
AnalyticsEventComposer& AnalyticsEventComposer::SetResult(int rateResult) { return Add("rate_result", rateResult); }
AnalyticsEventComposer& AnalyticsEventComposer::SetReason(const std::string& reason) { return Add("show_reason", reason); }

AnalyticsEventComposer& AnalyticsEventComposer::SetType(Pelmark::EAdType adType) {
  switch (adType) {
    case Pelmark::EAdType::REWARDED: return Add("ad_type", std::string("rewarded"));
    case Pelmark::EAdType::INTER: return Add("ad_type", std::string("interstitial"));
    case Pelmark::EAdType::BANNER: return Add("ad_type", std::string("banner"));
  }
  throw std::out_of_range("adType");
}

// Placement is the one text value normalised here: "MainMenu" is stored as "mainmenu".
AnalyticsEventComposer& AnalyticsEventComposer::SetPlacement(const std::string& placement) {
  return Add("placement", Lower(placement));
}
AnalyticsEventComposer& AnalyticsEventComposer::SetConnectionCheck(bool connection) { return Add("connection", connection); }
AnalyticsEventComposer& AnalyticsEventComposer::SetAdsResult(const std::string& result) { return Add("result", result); }
// Custom keys share the names of the fixed setters, so "time" is refused after SetLevelPlayTime.
AnalyticsEventComposer& AnalyticsEventComposer::SetCustom(const std::string& key, Value value) {
  return Add(key, std::move(value));
}

std::string AnalyticsEventComposer::GetEventName(AdsEventType adsEventType) {
  switch (adsEventType) {
    case AdsEventType::LevelFinish: return "level_finish";
    case AdsEventType::LevelStart: return "level_start";
    case AdsEventType::VideAdsStarted: return "video_ads_started";
    case AdsEventType::VideAdsAvailable: return "video_ads_available";
    case AdsEventType::VideoAdsWatched: return "video_ads_watch";
    case AdsEventType::RateUs: return "rate_us";
    case AdsEventType::Banner: return "banner";
  }
  throw std::out_of_range("adsEventType");
}

// The name is looked up outside the try and before the client check, so an invalid kind throws to
// the caller even when no client is present.
void AnalyticsEventComposer::Report() {
  const std::string name = GetEventName(_adsEventType);
  sdk::EventAnalytics* sdk = EventAnalyticsClient::Current();
  if (sdk == nullptr) return;
  try {
    sdk->Report(name, ToSdk(_eventContainer));
  } catch (const std::exception& error) {
    engine::Log::Info(std::string("[Tarnwick] Failed to report event: ") + error.what());
  }
}

// Report does not say whether it succeeded, so the client is fetched again and the flush goes
// ahead even after a logged failure, sending whatever the buffer already holds.
void AnalyticsEventComposer::ReportImmediate() {
  Report();
  sdk::EventAnalytics* sdk = EventAnalyticsClient::Current();
  if (sdk == nullptr) return;
  try {
    sdk->Flush();
  } catch (const std::exception& error) {
    engine::Log::Info(std::string("[Tarnwick] Failed to send events buffer: ") + error.what());
  }
}

}  // namespace Korvane::Scripts::Analytics
