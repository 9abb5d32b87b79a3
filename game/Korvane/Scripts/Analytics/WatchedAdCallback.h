// What an advertisement's end reports: its kind and how the watch went.
#pragma once

#include <string>

namespace Korvane::Scripts::Analytics {

// Numbered unlike the advertisement manager's own kinds: never cast one to the other.
enum class AdType { Interstitial = 0, Reward = 1, Banner = 2 };

struct WatchedAdCallback {
  Analytics::AdType AdType = Analytics::AdType::Interstitial;
  std::string WatchStatus;
};

}  // namespace Korvane::Scripts::Analytics
