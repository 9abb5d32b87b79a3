/*
 * Forwards the state's entry and exit to one borrowed screen, which Construct must supply before
 * Enter or Exit dereferences the pointer.
 */
#include "Scripts/Infrastructure/StateMachine/States/GameLoadState.h"

#include "Scripts/Screens/OfflineRewardScreen.h"

namespace Infrastructure::StateMachine::States {

void GameLoadState::Construct(Screens::OfflineRewardScreen& offlineReward) { _offlineReward = &offlineReward; }

void GameLoadState::Enter() { _offlineReward->Enable(); }

void GameLoadState::Exit() { _offlineReward->Disable(); }

}  // namespace Infrastructure::StateMachine::States
