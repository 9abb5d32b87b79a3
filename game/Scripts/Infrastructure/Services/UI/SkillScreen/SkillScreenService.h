// The in-run skill strip with the coin count.
// Shown while a run is played.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::SkillScreen {

// The least the game loop needs so far: it records the calls it receives.
class SkillScreenService : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("SkillScreenService.Enable"); }
  void Disable() override { StandInTrace::Record("SkillScreenService.Disable"); }
};

}  // namespace Infrastructure::Services::SkillScreen
