// The continue button of the result screens: back to the reset state and the hero choice.
// A child of each result screen's template, injected when the screen is made.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::StateMachine {
class GameLoopStateMachine;
}

namespace Infrastructure::Services::EndGame {

class ContinueButton : public engine::Component {
 public:
  void Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine);
  void OnCreate() override;
  // Bound to the button on the same object.
  void Continue();

 private:
  StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
};

}  // namespace Infrastructure::Services::EndGame
