/*
 * Resets the experience record in place, then zeroes the kill count between runs.
 */
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"


namespace Infrastructure::Services::InGameStats {

void InGameStatsService::CustomReset() {
    ExperienceStats.Reset();
    EnemyDeathCount = 0;
}

}  // namespace Infrastructure::Services::InGameStats
