/*
 * Hands the crystal's amount to the experience service on use, and gives the crystal back to its
 * pool when it has both a pool and a template.
 */
#include "Scripts/Collectables/ExperienceCollectable.h"

#include "engine/Resources.h"

#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(ExperienceCollectable, "ExperienceCollectable");

void ExperienceCollectable::CollectableUse() {
    if (ExperienceService != nullptr) ExperienceService->Add(_experienceAmount);
}

bool ExperienceCollectable::TryReturnToPool() {
    if (ExperiencePool == nullptr || CollectablePrefab == nullptr) return false;
    // Unlinked first, so the spawner does not list a pooled crystal.
    RemoveFromSpawner();
    ExperiencePool->Return(*this);
    return true;
}

}  // namespace Collectables
