// The run's experience record and kill count.
// Reset before every hero choice.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::InGameStats {

// The least the game loop needs so far: it records the calls it receives.
class InGameStatsService : public IResettable {
 public:
  using Interfaces = di::Interfaces<IResettable>;

  void CustomReset() override { StandInTrace::Record("InGameStatsService.CustomReset"); }
};

}  // namespace Infrastructure::Services::InGameStats
