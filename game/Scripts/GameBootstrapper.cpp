/*
 * Starts the game loop when the component starts, using two collaborators that Construct has to
 * supply beforehand.
 */
#include "Scripts/GameBootstrapper.h"

#include "di/Di.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Screens/OfflineRewardScreen.h"

ENGINE_REGISTER_COMPONENT(GameBootstrapper, "GameBootstrapper");
[[maybe_unused]] static const bool kGameBootstrapperInjectable = di::RegisterInjectable<GameBootstrapper>();

void GameBootstrapper::Construct(Infrastructure::StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                                 Screens::OfflineRewardScreen& offlineReward) {
  // Only the addresses are kept, so both objects must still be alive when OnStart uses them.
  _gameLoopStateMachine = &gameLoopStateMachine;
  _offlineReward = &offlineReward;
}

void GameBootstrapper::OnStart() {
  // Construct sets both pointers together, so testing this one covers _offlineReward as well.
  if (_gameLoopStateMachine == nullptr) {
    // Only a scene without a composition root gets here.
    engine::Log::Error("GameBootstrapper started without its collaborators; the game loop does not run");
    return;
  }
  _gameLoopStateMachine->Enter<Infrastructure::StateMachine::States::ResetState>();
  _offlineReward->Enable();
}
