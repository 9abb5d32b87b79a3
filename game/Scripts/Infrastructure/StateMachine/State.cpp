#include "Scripts/Infrastructure/StateMachine/State.h"

#include <utility>

#include "rx/Scheduler.h"

namespace Infrastructure::StateMachine {

void State::StartTimer(float seconds, std::function<void()> action) {
  // Fired timers are done with; drop them so a long session keeps none.
  std::erase_if(_timers, [](const Timer& timer) { return *timer.fired; });
  auto fired = std::make_shared<bool>(false);
  rx::Disposable subscription = rx::Timer(seconds, rx::Clock::Game)
                                    .Subscribe([action = std::move(action)] { action(); },
                                               [fired] { *fired = true; });
  _timers.push_back({std::move(fired), std::move(subscription)});
}

}  // namespace Infrastructure::StateMachine
