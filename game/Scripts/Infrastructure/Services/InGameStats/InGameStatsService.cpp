// The run's experience record and kill count, kept for the result screens after the run
// and reset before every hero choice.
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"


namespace Infrastructure::Services::InGameStats {

void InGameStatsService::CustomReset() {
    ExperienceStats.Reset();
    EnemyDeathCount = 0;
}

}  // namespace Infrastructure::Services::InGameStats
