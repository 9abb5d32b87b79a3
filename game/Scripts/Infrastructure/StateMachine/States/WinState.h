// The win: the spaceship descends, then the rank pop-up, then the win screen, the saved
// record's win and the hub's win event.
#pragma once

#include "Scripts/Infrastructure/StateMachine/State.h"
#include "Scripts/Infrastructure/StateMachine/States/StateServices.h"

namespace Infrastructure::StateMachine::States {

class WinState : public State {
 public:
  using State::State;

  // The rank pop-up opens this long (game time) after the spaceship starts.
  static constexpr float kRankDelay = 4.f;

  void Construct(Services::ChunkPositioner& chunkPositioner, Services::EndGame::WinScreenService& winScreenService,
                 Services::PersistentProgressService& progressService,
                 Services::Rank::RankService& rankService, Services::Spaceship::SpaceshipService& spaceshipService);
  void Enter() override;
  void Exit() override;

 private:
  void OnRankClosed();

  Services::ChunkPositioner* _chunkPositioner = nullptr;
  Services::IControlFromState* _winScreenService = nullptr;
  Services::PersistentProgressService* _progressService = nullptr;
  Services::Rank::RankService* _rankService = nullptr;
  Services::Spaceship::SpaceshipService* _spaceshipService = nullptr;
};

}  // namespace Infrastructure::StateMachine::States
