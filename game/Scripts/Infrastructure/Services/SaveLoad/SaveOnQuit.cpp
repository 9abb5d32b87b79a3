/*
 * Ties a save of the progress record to the engine's quit handlers from Construct until the
 * component is destroyed.
 */
#include "Scripts/Infrastructure/Services/SaveLoad/SaveOnQuit.h"

#include "di/Di.h"
#include "engine/QuitHandlers.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services {

ENGINE_REGISTER_COMPONENT(SaveOnQuit, "SaveOnQuit");
[[maybe_unused]] static const bool kSaveOnQuitInjectable = di::RegisterInjectable<SaveOnQuit>();

void SaveOnQuit::Construct(PersistentProgressService& persistentProgressService) {
  _persistentProgressService = &persistentProgressService;
  engine::QuitHandlers& handlers = engine::QuitHandlers::Of(engine::Runtime::Current());
  // Removing the previous handler first keeps a repeated Construct from saving twice on quit.
  handlers.Remove(_handler);
  _handler = handlers.Add([this] { _persistentProgressService->SaveProgress(); });
}

void SaveOnQuit::OnDestroy() {
  // The handler captures this component, so it must not outlive it. The runtime is asked for only
  // while it exists.
  if (engine::Runtime::Exists()) engine::QuitHandlers::Of(engine::Runtime::Current()).Remove(_handler);
}

}  // namespace Infrastructure::Services
