// The spaceship that descends over the hero after a win.
// Switched by the win state.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Spaceship {

// The least the game loop needs so far: it records the calls it receives.
class SpaceshipService {
 public:
  using Interfaces = di::Interfaces<>;

  void Enable() { StandInTrace::Record("SpaceshipService.Enable"); }
  void Disable() { StandInTrace::Record("SpaceshipService.Disable"); }
};

}  // namespace Infrastructure::Services::Spaceship
