// The player's place on the leaderboard and when it last moved, as saved progress keeps it.
#pragma once

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"

namespace Infrastructure::Services {

struct RankInfo {
    DateTime LastRankChange = DateTime::MinValue();
    int CurrentRank = 2500;  // a smaller number is a better rank
};

}  // namespace Infrastructure::Services
