/*
 * Owns the scene's container and drives it through two runtime hooks. Install adds the hooks only
 * after the container is built, so no tick reaches a half-built one.
 */
#include "Scripts/Infrastructure/SceneContext.h"

#include <stdexcept>
#include <vector>

#include "di/EngineBridge.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Infrastructure {

ENGINE_REGISTER_COMPONENT(SceneContext, "SceneContext");

// Both hooks capture this object, so they are removed before its members, the container among
// them, are destroyed.
SceneContext::~SceneContext() { RemoveHooks(); }

void SceneContext::Install() {
  if (_container) throw std::logic_error("the scene's container is already built");
  _container = std::make_unique<di::Container>();
  std::vector<di::Installer*> installers;
  object().GetComponents(installers);
  for (di::Installer* installer : installers) _container->Install(*installer);
  di::BuildForScene(*_container, object().scene());

  _runtime = &object().scene().runtime();
  _tickHook = _runtime->AddHook(engine::Phase::Frame, [this] {
    ++_tickCount;
    _container->TickAll();
  });
  _fixedTickHook = _runtime->AddHook(engine::Phase::PhysicsStep, [this] {
    ++_fixedTickCount;
    _container->FixedTickAll();
  });
}

void SceneContext::RemoveHooks() {
  // Null when Install never got as far as the hooks, or they are already removed.
  if (_runtime == nullptr) return;
  _runtime->RemoveHook(_tickHook);
  _runtime->RemoveHook(_fixedTickHook);
  _runtime = nullptr;
}

}  // namespace Infrastructure
