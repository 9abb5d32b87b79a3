// The revive offer shown when the hero dies.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"

#include "di/Di.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/StandInTrace.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Player/PlayerHealth.h"

namespace Infrastructure::Services::Revive {

ENGINE_REGISTER_COMPONENT(ReviveService, "ReviveService");
[[maybe_unused]] static const bool kReviveServiceInjectable = di::RegisterInjectable<ReviveService>();

void ReviveService::Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine) {
  _gameLoopStateMachine = &gameLoopStateMachine;
}

void ReviveService::Show(Player::PlayerHealth& playerHealth) {
  StandInTrace::Record("ReviveService.Show");
  // The loss comes before the hero is killed.
  _gameLoopStateMachine->Enter<StateMachine::States::LooseState>();
  playerHealth.Kill();
}

}  // namespace Infrastructure::Services::Revive
