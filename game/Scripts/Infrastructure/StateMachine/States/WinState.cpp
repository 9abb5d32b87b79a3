#include "Scripts/Infrastructure/StateMachine/States/WinState.h"

#include "Korvane/Scripts/Communicator.h"

namespace Infrastructure::StateMachine::States {

void WinState::Construct(Services::ChunkPositioner& chunkPositioner, Services::EndGame::WinScreenService& winScreenService,
                         Services::PersistentProgressService& progressService,
                         Services::Rank::RankService& rankService,
                         Services::Spaceship::SpaceshipService& spaceshipService) {
  _chunkPositioner = &chunkPositioner;
  _winScreenService = &winScreenService;
  _progressService = &progressService;
  _rankService = &rankService;
  _spaceshipService = &spaceshipService;
}

void WinState::Enter() {
  _spaceshipService->Enable();
  // Not cancelled when the state is left: entering it again starts a second one.
  StartTimer(kRankDelay, [this] { _rankService->OnWin([this] { OnRankClosed(); }); });
}

void WinState::OnRankClosed() {
  _winScreenService->Enable();
  _progressService->Progress().GameStats.Win();
  Korvane::Scripts::Communicator::Instance().Win();
  // The run's result is on record at once, not at the next autosave.
  _progressService->SaveProgress();
}

void WinState::Exit() {
  _spaceshipService->Disable();
  _chunkPositioner->Disable();
  _winScreenService->Disable();
}

}  // namespace Infrastructure::StateMachine::States
