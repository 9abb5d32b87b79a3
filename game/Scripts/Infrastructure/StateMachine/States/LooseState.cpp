#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"

#include "Korvane/Scripts/Communicator.h"

namespace Infrastructure::StateMachine::States {

void LooseState::Construct(Services::ChunkPositioner& chunkPositioner,
                           Services::EndGame::LooseScreenService& looseScreenService,
                           Services::PersistentProgressService& progressService,
                           Services::Rank::RankService& rankService) {
  _chunkPositioner = &chunkPositioner;
  _looseScreenService = &looseScreenService;
  _progressService = &progressService;
  _rankService = &rankService;
}

void LooseState::Enter() {
  _rankService->OnLose([this] { OnRankClosed(); });
}

// Unlike the win, the hub's event comes before the result screen and the record.
void LooseState::OnRankClosed() {
  Korvane::Scripts::Communicator::Instance().Lose();
  _looseScreenService->Enable();
  _progressService->Progress().GameStats.Loose();
  // The run's result is on record at once, not at the next autosave.
  _progressService->SaveProgress();
}

void LooseState::Exit() {
  _chunkPositioner->Disable();
  _looseScreenService->Disable();
}

}  // namespace Infrastructure::StateMachine::States
