// A bomb on the ground: every live enemy dies, the screen flashes and new waves wait a while.
#pragma once

#include "Scripts/Collectables/Collectable.h"

namespace Infrastructure::Services::ScreenExplosion {
class ScreenExplosionService;
}

namespace Collectables {

class BombCollectable : public Collectable {
public:
    void SetParametres(Infrastructure::Services::ScreenExplosion::ScreenExplosionService& screenExplosionService) {
        _screenExplosionService = &screenExplosionService;
    }

    void CollectableUse() override;

private:
    Infrastructure::Services::ScreenExplosion::ScreenExplosionService* _screenExplosionService = nullptr;
};

}  // namespace Collectables
