// The start button of the hero-choice screen: enters the run.
// A child of the start screen's template, injected when the screen is made.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::StateMachine {
class GameLoopStateMachine;
}

namespace Infrastructure::Services::PlayerChoose {

class TapToStart : public engine::Component {
 public:
  void Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine);
  // Bound to the button on the same object.
  void StartGame();

  void OnCreate() override;

 private:
  StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
};

}  // namespace Infrastructure::Services::PlayerChoose
