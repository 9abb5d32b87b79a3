// The bonus-statistics panel on the start screen.
// Adds the purchased statistics to the hero when a run starts.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::BonusStats {

// The least the game loop and the heal pick-up need so far: it records the calls it receives
// and no bonus has been bought.
class BonusStatsService : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;

  void AddBonusStats() { StandInTrace::Record("BonusStatsService.AddBonusStats"); }
  // The bought health row's percentage.
  float GetHealthBonusPercent() const { return 0.f; }
};

}  // namespace Infrastructure::Services::BonusStats
