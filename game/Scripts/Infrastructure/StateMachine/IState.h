// A state of the game loop: entered and exited by the state machine.
// States switch the services of the run on and off in a fixed order.
#pragma once

namespace Infrastructure::StateMachine {

class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

}  // namespace Infrastructure::StateMachine
