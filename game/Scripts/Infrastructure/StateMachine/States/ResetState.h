// The reset state: resets every resettable service, then passes on to the hero choice.
// It is left at once, by its own last step.
#pragma once

#include <vector>

#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/StateMachine/State.h"

namespace Infrastructure::StateMachine::States {

class ResetState : public State {
 public:
  using State::State;

  // Every resettable service, in binding order.
  void Construct(std::vector<Services::IResettable*> resettable);
  void Enter() override;
  void Exit() override {}

 private:
  std::vector<Services::IResettable*> _resettable;
};

}  // namespace Infrastructure::StateMachine::States
