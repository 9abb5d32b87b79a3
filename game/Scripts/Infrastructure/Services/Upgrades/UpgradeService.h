// Queues the hero's level-ups and turns each into a skill pick.
// Switched off when a run is left.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Upgrades {

// The least the game loop needs so far: it records the calls it receives.
class UpgradeService : public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("UpgradeService.Enable"); }
  void Disable() override { StandInTrace::Record("UpgradeService.Disable"); }
};

}  // namespace Infrastructure::Services::Upgrades
