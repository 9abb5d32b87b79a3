// The loss: the rank pop-up, then the hub's lose event, the loss screen and the saved
// record's loss.
#pragma once

#include "Scripts/Infrastructure/StateMachine/State.h"
#include "Scripts/Infrastructure/StateMachine/States/StateServices.h"

namespace Infrastructure::StateMachine::States {

class LooseState : public State {
 public:
  using State::State;

  void Construct(Services::ChunkPositioner& chunkPositioner,
                 Services::EndGame::LooseScreenService& looseScreenService,
                 Services::PersistentProgressService& progressService,
                 Services::Rank::RankService& rankService);
  void Enter() override;
  void Exit() override;

 private:
  void OnRankClosed();

  Services::ChunkPositioner* _chunkPositioner = nullptr;
  Services::IControlFromState* _looseScreenService = nullptr;
  Services::PersistentProgressService* _progressService = nullptr;
  Services::Rank::RankService* _rankService = nullptr;
};

}  // namespace Infrastructure::StateMachine::States
