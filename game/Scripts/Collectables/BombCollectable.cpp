/*
 * Applies the bomb's effect: it delays the spawner's enemies and counts the bomb, then sets off
 * the screen explosion, then has the factory bomb all enemies. Each step checks its own service,
 * so a missing one does not hold back the others.
 */
#include "Scripts/Collectables/BombCollectable.h"

#include "engine/Resources.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(BombCollectable, "BombCollectable");

void BombCollectable::CollectableUse() {
    if (auto* spawner = CollectablesSpawner()) {
        spawner->StartEnemiesSpawnDelay();
        ++spawner->UsedBombsAmount;
    }
    if (_screenExplosionService != nullptr) _screenExplosionService->ExplodeScreen();
    if (EnemyFactory != nullptr) EnemyFactory->BombedAllEnemies();
}

}  // namespace Collectables
