/*
 * Shows the chest screen if its service is set, then removes the chest itself, since chests skip
 * the flight that would otherwise end in Finish.
 */
#include "Scripts/Collectables/ChestCollectable.h"

#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(ChestCollectable, "ChestCollectable");

void ChestCollectable::CollectableUse() {
    if (ScreenService != nullptr) ScreenService->Show();
    DestroyCollectable();
}

}  // namespace Collectables
