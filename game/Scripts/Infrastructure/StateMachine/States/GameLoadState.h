// The load state: registered with the game loop but entered by nobody.
// It switches the offline-reward screen on and off.
#pragma once

#include "Scripts/Infrastructure/StateMachine/State.h"
#include "Scripts/Screens/OfflineRewardScreen.h"

namespace Infrastructure::StateMachine::States {

class GameLoadState : public State {
 public:
  using State::State;

  void Construct(Screens::OfflineRewardScreen& offlineReward);
  void Enter() override;
  void Exit() override;

 private:
  Screens::OfflineRewardScreen* _offlineReward = nullptr;
};

}  // namespace Infrastructure::StateMachine::States
