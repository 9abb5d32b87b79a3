// The base of the six game-loop states: holds the machine that owns the state and the
// game-time timers its steps start, which end only when they fire or the state is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rx/Disposable.h"

#include "Scripts/Infrastructure/StateMachine/IState.h"

namespace Infrastructure::StateMachine {

class GameLoopStateMachine;

class State : public IState {
 public:
  explicit State(GameLoopStateMachine& gameLoopStateMachine)
      : _gameLoopStateMachine(gameLoopStateMachine) {}

 protected:
  // Runs `action` once `seconds` of game time from now. Leaving the state does not
  // cancel it: a state entered twice has two timers running.
  void StartTimer(float seconds, std::function<void()> action);

  GameLoopStateMachine& _gameLoopStateMachine;

 private:
  struct Timer {
    std::shared_ptr<bool> fired;
    rx::Disposable subscription;
  };
  std::vector<Timer> _timers;
};

}  // namespace Infrastructure::StateMachine
