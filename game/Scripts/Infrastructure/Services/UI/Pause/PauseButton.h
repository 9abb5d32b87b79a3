// The button that pauses a run and opens the pause menu.
// Switched off when a run is left.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Pause {

// The least the game loop needs so far: it records the calls it receives.
class PauseButton : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("PauseButton.Enable"); }
  void Disable() override { StandInTrace::Record("PauseButton.Disable"); }
};

}  // namespace Infrastructure::Services::Pause
