// The game loop: reset, hero choice, run, win or loss, then reset again.
// Owns one object per state, keyed by type; Enter exits the active state and enters the next.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "di/Di.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/StateMachine/IState.h"

namespace Infrastructure::StateMachine {

class GameLoopStateMachine : public di::IInitializable {
 public:
  using Inject = di::Ctor<di::Container&>;
  using Interfaces = di::Interfaces<>;

  explicit GameLoopStateMachine(di::Container& diContainer);
  GameLoopStateMachine(const GameLoopStateMachine&) = delete;
  GameLoopStateMachine& operator=(const GameLoopStateMachine&) = delete;

  // Once, after the container is built: the debug keys, then the six states, injected.
  void Initialize() override;

  // No guard against re-entering the active state. A state may enter another from its
  // own Enter: the nested call exits it and takes over at once.
  template <class TState>
  void Enter() {
    IState& state = ChangeState<TState>();
    state.Enter();
  }

  template <class TState>
  TState& ChangeState() {
    if (_activeState != nullptr) _activeState->Exit();
    TState& state = GetState<TState>();
    _activeState = &state;
    return state;
  }

  // Throws std::out_of_range for a state that is not registered (before Initialize).
  template <class TState>
  TState& GetState() {
    return static_cast<TState&>(*_states.at(std::type_index(typeid(TState))));
  }

  IState* ActiveState() const { return _activeState; }

 private:
  template <class TState>
  TState& Register();

  di::Container& _diContainer;
  std::unordered_map<std::type_index, std::unique_ptr<IState>> _states;
  IState* _activeState = nullptr;
  rx::CompositeDisposable _disposables;
};

}  // namespace Infrastructure::StateMachine
