/*
 * Delays new enemy spawns and freezes the enemies already there; the two effects are independent,
 * so a missing spawner does not stop the freeze, nor a missing factory the delay.
 */
#include "Scripts/Collectables/FreezeCollectable.h"

#include "engine/Resources.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(FreezeCollectable, "FreezeCollectable");

void FreezeCollectable::CollectableUse() {
    if (auto* spawner = CollectablesSpawner()) spawner->StartEnemiesSpawnDelay();
    if (EnemyFactory != nullptr) EnemyFactory->FreezeAllEnemies();
}

}  // namespace Collectables
