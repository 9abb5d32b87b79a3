// The container under which projectiles and buddies are placed.
// Emptied at every hero choice.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services {

// The least the game loop needs so far: it records the calls it receives.
class ParentService {
 public:
  using Interfaces = di::Interfaces<>;

  void DestroyAllChildren() { StandInTrace::Record("ParentService.DestroyAllChildren"); }
};

}  // namespace Infrastructure::Services
