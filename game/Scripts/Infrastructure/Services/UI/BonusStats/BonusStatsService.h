// The bonus-statistics panel on the start screen.
// Adds the purchased statistics to the hero when a run starts.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::BonusStats {

// The least the game loop needs so far: it records the calls it receives.
class BonusStatsService : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;

  void AddBonusStats() { StandInTrace::Record("BonusStatsService.AddBonusStats"); }
};

}  // namespace Infrastructure::Services::BonusStats
