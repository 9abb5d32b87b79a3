// The joystick direction the hero moves by, switched on for the length of a run.
// The game-loop states enable and disable it like every state-switched service.
#pragma once

#include "engine/Math.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace Infrastructure::Services::Input {

class IInputService : public IControlFromState {
 public:
  virtual engine::Vec3 GetMovementDirection() = 0;
};

}  // namespace Infrastructure::Services::Input
