// Keeps the live enemy targets and creates and removes enemies.
// Switched on at the hero choice and off when a run is left.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Factories {

// The least the game loop needs so far: it records the calls it receives.
class EnemyFactory : public Services::IControlFromState {
 public:
  using Interfaces = di::Interfaces<Services::IControlFromState>;

  void Enable() override { StandInTrace::Record("EnemyFactory.Enable"); }
  void Disable() override { StandInTrace::Record("EnemyFactory.Disable"); }
};

}  // namespace Infrastructure::Factories
