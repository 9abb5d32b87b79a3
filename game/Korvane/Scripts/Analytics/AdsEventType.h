// The kinds of analytics events the level template knows, each with its event name.
#pragma once

namespace Korvane::Scripts::Analytics {

enum class AdsEventType {
  LevelFinish = 0,
  LevelStart = 1,
  VideAdsStarted = 2,
  VideAdsAvailable = 3,
  VideoAdsWatched = 4,
  RateUs = 5,
  Banner = 6,
};

}  // namespace Korvane::Scripts::Analytics
