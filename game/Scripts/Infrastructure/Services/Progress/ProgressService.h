// Times a level: the chapter bar, the trophy points and the boss's arrival.
// A component on the skill screen's object; switched by the run and reset between runs.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Progress {

// The least the game loop needs so far: it records the calls it receives.
class ProgressService : public engine::Component, public IControlFromState, public IResettable {
 public:
  using Interfaces = di::Interfaces<IControlFromState, IResettable>;

  void Enable() override { StandInTrace::Record("ProgressService.Enable"); }
  void Disable() override { StandInTrace::Record("ProgressService.Disable"); }
  void CustomReset() override { StandInTrace::Record("ProgressService.CustomReset"); }
};

}  // namespace Infrastructure::Services::Progress
