// The advertisement manager's vocabulary: result codes, ad kinds, and the record of the ad
// being shown that the lifecycle events carry.
#pragma once

#include <string>

namespace Pelmark {

enum class EResultCode { OK, NOT_LOADED, ON_COOLDOWN, ERROR };

enum class EAdType { REWARDED = 0, INTER = 1, BANNER = 2 };

struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;
    bool HasInternet = true;
    // "available", "not_available", "waited", "watched" or "canceled".
    std::string Availability = "available";
};

}  // namespace Pelmark
