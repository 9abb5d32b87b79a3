// The start screen: the hero-variant cards and the chosen hero.
// Shown while the hero-choice state is active.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::PlayerChoose {

// The least the game loop needs so far: it records the calls it receives.
class PlayerChooseService : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("PlayerChooseService.Enable"); }
  void Disable() override { StandInTrace::Record("PlayerChooseService.Disable"); }
};

}  // namespace Infrastructure::Services::PlayerChoose
