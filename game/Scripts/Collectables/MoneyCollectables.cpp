/*
 * Keeps the amount and services given at setup and, on use, hands them to the coins spawner.
 */
#include "Scripts/Collectables/MoneyCollectables.h"

#include "engine/Resources.h"

#include "Korvane/UI/CoinsSpawner.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(MoneyCollectables, "MoneyCollectables");

void MoneyCollectables::SetParametres(int amount, Infrastructure::Services::PersistentProgressService& progressService,
                                      Korvane::UI::CoinsSpawner* coinsSpawner) {
    _amount = amount;
    _progressService = &progressService;
    _coinsSpawner = coinsSpawner;
}

// SetParametres has to come first: until then both pointers are null and use spawns nothing. A
// null coins spawner has the same result.
void MoneyCollectables::CollectableUse() {
    if (_coinsSpawner != nullptr && _progressService != nullptr)
        _coinsSpawner->Spawn(_amount, *_progressService, false, true);
}

}  // namespace Collectables
