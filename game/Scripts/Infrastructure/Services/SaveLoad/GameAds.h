// Offered rewarded videos the player let pass in a row, as saved progress keeps them.
#pragma once

namespace Infrastructure::Services {

struct GameAds {
    int SkippedAds = 0;

    // Every screen that offers a video keeps the count through these two, so the run of
    // passed offers means the same to all its readers.
    // A video offered here was used (or, for some screens, could never be offered).
    void RewardUsed() { SkippedAds = 0; }
    // The screen closed while its video was on offer and unused.
    void RewardSkipped() { ++SkippedAds; }
};

}  // namespace Infrastructure::Services
