// The trophy road on the start screen.
// Enabled each time the hero choice is entered.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::TrophyRoad {

// The least the game loop needs so far: it records the calls it receives.
class TrophyRoadService : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;

  void Enable() { StandInTrace::Record("TrophyRoadService.Enable"); }
};

}  // namespace Infrastructure::Services::TrophyRoad
