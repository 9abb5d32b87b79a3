// Brings the level's boss into the world when the level timer runs out.
// Reset before every hero choice; stopped when a run is left.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::BossSpawner {

// The least the game loop needs so far: it records the calls it receives.
class BossSpawnerService : public IResettable {
 public:
  using Interfaces = di::Interfaces<IResettable>;

  void CustomReset() override { StandInTrace::Record("BossSpawnerService.CustomReset"); }
  void Stop() { StandInTrace::Record("BossSpawnerService.Stop"); }
};

}  // namespace Infrastructure::Services::BossSpawner
