// A service that the game-loop states switch on and off.
// Reached through the bindings that expose a service's interfaces.
#pragma once

namespace Infrastructure::Services {

class IControlFromState {
 public:
  virtual ~IControlFromState() = default;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace Infrastructure::Services
