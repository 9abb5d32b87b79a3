// A coin or a coin bag on the ground: its amount flies to the coin counter and is added to
// the run's coins.
#pragma once

#include "Scripts/Collectables/Collectable.h"

namespace Infrastructure::Services {
class PersistentProgressService;
}
namespace Korvane::UI {
class CoinsSpawner;
}

namespace Collectables {

class MoneyCollectables : public Collectable {
public:
    void SetParametres(int amount, Infrastructure::Services::PersistentProgressService& progressService,
                       Korvane::UI::CoinsSpawner* coinsSpawner);
    int amount() const { return _amount; }

    void CollectableUse() override;

private:
    int _amount = 0;
    Infrastructure::Services::PersistentProgressService* _progressService = nullptr;
    Korvane::UI::CoinsSpawner* _coinsSpawner = nullptr;
};

}  // namespace Collectables
