// The chest screen opened by a chest picked up in a run.
// Made from its stored template when the game scene starts.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Chest {

// The least the game loop and the chest pick-up need so far: opening records the call.
class ChestScreenService : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;

  void Show() { StandInTrace::Record("ChestScreenService.Show"); }
};

}  // namespace Infrastructure::Services::Chest
