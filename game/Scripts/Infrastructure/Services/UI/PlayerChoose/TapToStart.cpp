/*
 * Starts the run when the button on its own object is clicked. OnCreate binds the click to
 * StartGame, which asks the state machine received in Construct to enter GameState.
 */
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"

#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

namespace Infrastructure::Services::PlayerChoose {

ENGINE_REGISTER_COMPONENT(TapToStart, "TapToStart");
[[maybe_unused]] static const bool kTapToStartInjectable = di::RegisterInjectable<TapToStart>();

void TapToStart::Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine) {
  _gameLoopStateMachine = &gameLoopStateMachine;
}

void TapToStart::OnCreate() {
  if (auto* button = object().GetComponent<engine::ui::Button>()) button->onClick().Add([this] { StartGame(); });
}

// Uses the state machine unchecked, so Construct must have run before the first click.
void TapToStart::StartGame() { _gameLoopStateMachine->Enter<StateMachine::States::GameState>(); }

}  // namespace Infrastructure::Services::PlayerChoose
