// The game scene's composition root: runs the scene's installers in their order, builds
// the container for the scene and passes the frame loop's ticks on to it.
#pragma once

#include <cstdint>
#include <memory>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Runtime.h"

namespace Infrastructure {

class SceneContext : public engine::Component {
 public:
  ~SceneContext() override;

  // Once, when the scene has been laid out: the installers on this object, in component
  // order, then the scene's components injected, then the initialisable services.
  void Install();

  di::Container& container() { return *_container; }
  // Passes handed on so far: one per rendered frame and one per physics step.
  std::int64_t tickCount() const { return _tickCount; }
  std::int64_t fixedTickCount() const { return _fixedTickCount; }

 private:
  void RemoveHooks();

  std::unique_ptr<di::Container> _container;
  engine::Runtime* _runtime = nullptr;
  engine::Runtime::HookId _tickHook = 0;
  engine::Runtime::HookId _fixedTickHook = 0;
  std::int64_t _tickCount = 0;
  std::int64_t _fixedTickCount = 0;
};

}  // namespace Infrastructure
