// The chest screen opened by a chest picked up in a run.
// Made from its stored template when the game scene starts.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

namespace Infrastructure::Services::Chest {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class ChestScreenService : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::Services::Chest
