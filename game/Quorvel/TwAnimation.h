// A small tween of one float run as a routine on its owner, on game time; one per owner.
#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace Quorvel {

struct Easing {
  static float LinearEaseInOut(float elapsedTime, float min, float max, float duration) {
    return min + (max - min) * elapsedTime / duration;
  }
};

class TwAnimation {
 public:
  // From `from` to `to` over `duration` game seconds after `delay`, calling `update` each frame
  // and `onComplete` at the end. A new tween on the same owner replaces the running one.
  static void Value(engine::Component& owner, float from, float to, std::function<void(float)> update,
                    float duration, float delay = 0.f, std::function<void()> onComplete = nullptr);
  static void Stop(engine::Component& owner);
};

}  // namespace Quorvel
