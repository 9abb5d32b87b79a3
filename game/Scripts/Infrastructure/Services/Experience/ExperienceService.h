// Turns collected experience into level-ups during a run.
// Switched on when the hero choice is left and off when the run is left.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Experience {

// The least the game loop needs so far: it records the calls it receives.
class ExperienceService : public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("ExperienceService.Enable"); }
  void Disable() override { StandInTrace::Record("ExperienceService.Disable"); }
};

}  // namespace Infrastructure::Services::Experience
