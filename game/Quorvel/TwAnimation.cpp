/*
 * Runs float tweens as coroutines on their owners and remembers the current one of each owner in a
 * shared map. Value stops the owner's old tween, sweeps out ended entries and starts the new one.
 * A stopped tween gets neither its final update nor its completion call.
 */
#include "Quorvel/TwAnimation.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace Quorvel {
namespace {

// The running tween of each owner; an ended or stopped routine reads as not running.
std::unordered_map<const engine::Component*, engine::RoutineHandle>& Running() {
  static std::unordered_map<const engine::Component*, engine::RoutineHandle> running;
  return running;
}

engine::Routine Run(float from, float to, std::function<void(float)> update, float duration, float delay,
                    std::function<void()> onComplete) {
  if (delay > 0.f) co_await engine::WaitSeconds(delay);
  float elapsed = 0.f;
  // A duration of zero or less skips the loop, so the easing never divides by zero and the end
  // value is set directly.
  while (elapsed < duration) {
    if (update) update(Easing::LinearEaseInOut(elapsed, from, to, duration));
    co_await engine::NextFrame();
    elapsed += engine::Time::Delta();
  }
  // Frame steps rarely land on the duration: at 0.3 seconds the last eased value may belong to
  // 0.29, so the exact end is written here.
  if (update) update(to);
  if (onComplete) onComplete();
}

}  // namespace

void TwAnimation::Value(engine::Component& owner, float from, float to, std::function<void(float)> update,
                        float duration, float delay, std::function<void()> onComplete) {
  Stop(owner);
  auto& running = Running();
  std::erase_if(running, [](const auto& entry) { return !entry.second.running(); });
  engine::RoutineHandle handle =
      owner.StartRoutine(Run(from, to, std::move(update), duration, delay, std::move(onComplete)));
  if (handle.running()) running[&owner] = handle;
}

void TwAnimation::Stop(engine::Component& owner) {
  auto& running = Running();
  auto found = running.find(&owner);
  if (found == running.end()) return;
  engine::RoutineHandle handle = found->second;
  running.erase(found);
  if (handle.running()) owner.StopRoutine(handle);
}

}  // namespace Quorvel
