/*
 * Resets the borrowed services in list order, then changes state from inside its own Enter.
 */
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"

#include <utility>

#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"

namespace Infrastructure::StateMachine::States {

void ResetState::Construct(std::vector<Services::IResettable*> resettable) { _resettable = std::move(resettable); }

void ResetState::Enter() {
  // Finishes before the transition, so PlayerChooseState enables services that are already reset;
  // an empty list goes straight on.
  for (Services::IResettable* service : _resettable) service->CustomReset();
  _gameLoopStateMachine.Enter<PlayerChooseState>();
}

}  // namespace Infrastructure::StateMachine::States
