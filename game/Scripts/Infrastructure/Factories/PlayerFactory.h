// Creates the hero of the chosen variant and switches it on and off with the game loop.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Factories {

// The least the game loop needs so far: it records the calls it receives.
class PlayerFactory : public Services::IControlFromState, public Services::IResettable {
 public:
  using Interfaces = di::Interfaces<Services::IControlFromState, Services::IResettable>;

  void Enable() override { StandInTrace::Record("PlayerFactory.Enable"); }
  void Disable() override { StandInTrace::Record("PlayerFactory.Disable"); }
  void CustomReset() override { StandInTrace::Record("PlayerFactory.CustomReset"); }
};

}  // namespace Infrastructure::Factories
