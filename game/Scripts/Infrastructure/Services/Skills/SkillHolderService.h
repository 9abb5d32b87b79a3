// The hero's skills of one run, keyed by their data.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Skills {

// The least the game loop needs so far: it records the calls it receives.
class SkillHolderService : public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("SkillHolderService.Enable"); }
  void Disable() override { StandInTrace::Record("SkillHolderService.Disable"); }
};

}  // namespace Infrastructure::Services::Skills
