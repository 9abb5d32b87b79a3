// The revive offer shown when the hero dies.
// Made from its stored template when the game scene starts.
#pragma once

#include "engine/Component.h"

namespace Player {
class PlayerHealth;
}
namespace Infrastructure::StateMachine {
class GameLoopStateMachine;
}

namespace Infrastructure::Services::Revive {

// The least a run needs so far: the offer has no screen yet, so a fall loses the run at once,
// as it does when no rewarded video is loaded.
class ReviveService : public engine::Component {
 public:
  void Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine);
  void Show(Player::PlayerHealth& playerHealth);

 private:
  StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
};

}  // namespace Infrastructure::Services::Revive
