// Spawns the pick-ups of a run (all kinds but experience crystals).
// A scene component of the game scene, set on the bootstrap installer.
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Collectables {

ENGINE_REGISTER_COMPONENT(CollectablesSpawnerService, "CollectablesSpawnerService");

}  // namespace Infrastructure::Services::Collectables
