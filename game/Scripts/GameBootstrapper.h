// Takes the game loop's first step when the game scene starts: the reset state, which
// passes on to the hero choice, then the offline-reward screen.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::StateMachine {
class GameLoopStateMachine;
}
namespace Screens {
class OfflineRewardScreen;
}

class GameBootstrapper : public engine::Component {
 public:
  void Construct(Infrastructure::StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                 Screens::OfflineRewardScreen& offlineReward);
  void OnStart() override;

 private:
  Infrastructure::StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
  Screens::OfflineRewardScreen* _offlineReward = nullptr;
};
