/*
 * Fills the game loop with its six states and adds two debug keys that jump to the win and loss
 * states. Initialize has to run before the first Enter, because states are looked up by type in
 * the map that Register fills.
 */
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"

#include "engine/Runtime.h"
#include "rx/Scheduler.h"

#include "Scripts/Infrastructure/StateMachine/States/GameLoadState.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"

namespace Infrastructure::StateMachine {

using namespace States;

GameLoopStateMachine::GameLoopStateMachine(di::Container& diContainer) : _diContainer(diContainer) {}

template <class TState>
TState& GameLoopStateMachine::Register() {
  auto state = std::make_unique<TState>(*this);
  TState& ref = *state;
  // Register each type once: emplace keeps an existing entry and would destroy the new state,
  // leaving the returned reference dangling.
  _states.emplace(std::type_index(typeid(TState)), std::move(state));
  return ref;
}

void GameLoopStateMachine::Initialize() {
  // Debug keys, in every state and every build, tested each rendered frame whatever
  // the time scale.
  engine::Input& input = engine::Runtime::Current().input();
  rx::EveryFrame()
      .Subscribe([this, &input] {
        // The active state is not checked, so pressing the key during WinState exits and enters it
        // again.
        if (input.KeyDown(engine::Key::P)) Enter<WinState>();
      })
      .AddTo(_disposables);
  rx::EveryFrame()
      .Subscribe([this, &input] {
        if (input.KeyDown(engine::Key::O)) Enter<LooseState>();
      })
      .AddTo(_disposables);

  GameLoadState& gameLoad = Register<GameLoadState>();
  PlayerChooseState& playerChoose = Register<PlayerChooseState>();
  GameState& game = Register<GameState>();
  WinState& win = Register<WinState>();
  LooseState& loose = Register<LooseState>();
  ResetState& reset = Register<ResetState>();

  // Injection starts only when all six are in the map, so GetState can find each of them from here
  // on.
  _diContainer.Inject(gameLoad);
  _diContainer.Inject(playerChoose);
  _diContainer.Inject(game);
  _diContainer.Inject(win);
  _diContainer.Inject(loose);
  _diContainer.Inject(reset);
}

}  // namespace Infrastructure::StateMachine
