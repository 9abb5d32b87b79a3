// The run statistics of saved progress: runs started, the level to play next, losses since the
// last win, the last close of the game and the coin balances.
#pragma once

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Infrastructure::Services {

class GameStats {
public:
    int PlayedLevelsCount = 0;
    int CurrentLevel = 0;  // 0-based
    int AttemptCount = 0;
    DateTime LastGameClose = DateTime::Now();  // when a new player's record was made
    rx::ReactiveProperty<int> Coins{0};
    rx::ReactiveProperty<int> LevelCoins{0};  // collected in the current run

    void Start();    // a run begins
    void GameEnd();  // the run's coins join the balance
    void Win();
    void Loose();
};

}  // namespace Infrastructure::Services
