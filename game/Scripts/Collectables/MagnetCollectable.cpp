/*
 * Sends the listed crystals, coins and coin bags to the magnet's own target by calling Collect on
 * each, so they fly and are used as if the hero had touched them.
 */
#include "Scripts/Collectables/MagnetCollectable.h"

#include <vector>

#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(MagnetCollectable, "MagnetCollectable");

void MagnetCollectable::CollectableUse() {
    auto* spawner = CollectablesSpawner();
    engine::Transform* target = Target.get();
    if (spawner == nullptr || target == nullptr || ExperienceService == nullptr) return;
    // Collected pick-ups leave the list as their flight starts: walk a copy.
    const std::vector<engine::Handle<Collectable>> pickUps = spawner->Collectables;
    // Each handle is resolved only when its turn comes, so a pick-up that has gone since the copy
    // was made is skipped.
    for (const auto& handle : pickUps) {
        Collectable* pickUp = handle.get();
        if (pickUp == nullptr || !pickUp->object().activeInHierarchy()) continue;
        const CollectableTypes type = pickUp->Type();
        // Other kinds stay on the ground, so one magnet never sets off another.
        if (type != CollectableTypes::Exp && type != CollectableTypes::Coin && type != CollectableTypes::CoinBag)
            continue;
        pickUp->Collect(*target, *ExperienceService, *PlayerStatsService, *EnemyDeathService, *EnemyFactory,
                        *BonusStatsService, *ScreenService);
    }
}

}  // namespace Collectables
