// The bonus-statistics panel on the start screen.
// Adds the purchased statistics to the hero when a run starts.
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::BonusStats {

ENGINE_REGISTER_COMPONENT(BonusStatsService, "BonusStatsService");

}  // namespace Infrastructure::Services::BonusStats
