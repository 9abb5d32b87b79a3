// One analytics event being put together: its kind and its named parameters in the order they
// were set, handed to the event-analytics SDK as it is reported.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Korvane/Scripts/Analytics/AdsEventType.h"
#include "Korvane/Scripts/Analytics/EndGameType.h"
#include "Tarnwick/Pelmark/AdInfo.h"

namespace Korvane::Scripts::Analytics {

class AnalyticsEventComposer {
 public:
  using Value = std::variant<int, bool, std::string>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  explicit AnalyticsEventComposer(AdsEventType adsEventType) : _adsEventType(adsEventType) {}

  // Each adds one parameter; a name can be given once (std::invalid_argument otherwise).
  AnalyticsEventComposer& SetLevelNumber(int levelNumber);
  AnalyticsEventComposer& SetLevelName(const std::string& levelName);
  AnalyticsEventComposer& SetLevelCount(int levelCount);
  AnalyticsEventComposer& SetLevelDifficult(const std::string& difficulty);
  AnalyticsEventComposer& SetLevelLoop(int levelLoop);
  AnalyticsEventComposer& SetLevelType(const std::string& levelType);
  AnalyticsEventComposer& SetEndGameResult(EndGameType result);
  AnalyticsEventComposer& SetLevelPlayTime(int seconds);
  AnalyticsEventComposer& SetProgress(int progress);
  AnalyticsEventComposer& SetAmountContinuePlayForAds(int amount);
  AnalyticsEventComposer& SetResult(int rateResult);
  AnalyticsEventComposer& SetReason(const std::string& reason);
  // std::out_of_range for a kind the advertisement manager does not have.
  AnalyticsEventComposer& SetType(Pelmark::EAdType adType);
  AnalyticsEventComposer& SetPlacement(const std::string& placement);
  AnalyticsEventComposer& SetConnectionCheck(bool connection);
  AnalyticsEventComposer& SetAdsResult(const std::string& result);
  AnalyticsEventComposer& SetCustom(const std::string& key, Value value);

  // Hands the event to the SDK's buffer. The SDK's failures are logged and the event is lost.
  void Report();
  // Reports, then has the SDK send its buffer now.
  void ReportImmediate();

  // std::out_of_range for a value outside the enumeration.
  static std::string GetEventName(AdsEventType adsEventType);

  const Parameters& parameters() const { return _eventContainer; }

 private:
  AnalyticsEventComposer& Add(const std::string& name, Value value);

  AdsEventType _adsEventType;
  Parameters _eventContainer;
};

}  // namespace Korvane::Scripts::Analytics
