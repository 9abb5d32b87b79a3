// Fills a run with enemies in growing waves.
// Switched on when a run starts; leaving the run stops it.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Spawn {

// The least the game loop needs so far: it records the calls it receives.
class SpawnService : public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("SpawnService.Enable"); }
  void Disable() override { StandInTrace::Record("SpawnService.Disable"); }
};

}  // namespace Infrastructure::Services::Spawn
