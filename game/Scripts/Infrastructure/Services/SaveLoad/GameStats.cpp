/*
 * Moves the saved counters and coins at a run's start and end; Win and Loose both bank the run's
 * coins through GameEnd first.
 */
#include "Scripts/Infrastructure/Services/SaveLoad/GameStats.h"

#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::Services {

using StaticData::ClampToInt;

void GameStats::Start() { PlayedLevelsCount = ClampToInt(PlayedLevelsCount + 1LL); }

void GameStats::GameEnd() {
    // Added as long long, so two large balances cannot overflow before ClampToInt.
    Coins.SetValue(ClampToInt(static_cast<long long>(Coins.Value()) + LevelCoins.Value()));
    LevelCoins.SetValue(0);
}

void GameStats::Win() {
    GameEnd();
    CurrentLevel = ClampToInt(CurrentLevel + 1LL);
    AttemptCount = 0;
}

void GameStats::Loose() {
    GameEnd();
    AttemptCount = ClampToInt(AttemptCount + 1LL);
}

}  // namespace Infrastructure::Services
