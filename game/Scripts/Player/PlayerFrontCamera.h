// The camera that shows the hero from the front on the hero-choice screen.
// A scene component of the game scene, looked up when first needed.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Player {

// The least the game loop needs so far: it records the calls it receives.
class PlayerFrontCamera : public engine::Component, public Infrastructure::Services::IControlFromState {
 public:
  using Interfaces = di::Interfaces<Infrastructure::Services::IControlFromState>;

  void Enable() override { Infrastructure::StandInTrace::Record("PlayerFrontCamera.Enable"); }
  void Disable() override { Infrastructure::StandInTrace::Record("PlayerFrontCamera.Disable"); }
};

}  // namespace Player
