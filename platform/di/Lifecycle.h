// Lifecycle contracts the container drives: Initialize once it is built, and the
// per-frame and physics-step ticks the frame loop asks it to pass on.
#pragma once

namespace di {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

}  // namespace di
