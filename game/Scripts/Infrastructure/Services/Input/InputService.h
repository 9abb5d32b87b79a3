// The joystick input: a component of the joystick screen, read by the hero's movement.
// Made from its stored template when the game scene starts.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/Input/IInputService.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Input {

// The least the game loop needs so far: a joystick at rest that records being switched.
class InputService : public engine::Component, public IInputService {
 public:
  using Interfaces = di::Interfaces<IInputService, IControlFromState>;

  engine::Vec3 GetMovementDirection() override { return engine::Vec3(0); }
  void Enable() override { StandInTrace::Record("InputService.Enable"); }
  void Disable() override { StandInTrace::Record("InputService.Disable"); }
};

}  // namespace Infrastructure::Services::Input
