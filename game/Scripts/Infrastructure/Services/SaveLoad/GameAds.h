// Offered rewarded videos the player let pass in a row, as saved progress keeps them.
#pragma once

namespace Infrastructure::Services {

struct GameAds {
    int SkippedAds = 0;
};

}  // namespace Infrastructure::Services
