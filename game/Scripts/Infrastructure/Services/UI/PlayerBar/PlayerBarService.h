// The hero's health bar shown over the hero during a run.
// Switched on a second into a run and off when the run is left.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::PlayerBar {

// The least the game loop needs so far: it records the calls it receives.
class PlayerBarService : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("PlayerBarService.Enable"); }
  void Disable() override { StandInTrace::Record("PlayerBarService.Disable"); }
};

}  // namespace Infrastructure::Services::PlayerBar
