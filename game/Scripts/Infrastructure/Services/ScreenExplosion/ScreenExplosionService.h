// The screen flash of a bomb pick-up: passes the request on to the flash screen of the game
// scene, which registers itself here. Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"
#include "engine/Handle.h"

namespace Infrastructure::Services::ScreenExplosion {

class ExplosionScreen;

class ScreenExplosionService {
public:
    using Interfaces = di::Interfaces<>;

    void SetScreen(ExplosionScreen& screen);
    // Flashes the registered screen; without one (or once it is gone) nothing happens.
    void ExplodeScreen();

    ExplosionScreen* Screen() const { return _explosionScreen.get(); }

private:
    engine::Handle<ExplosionScreen> _explosionScreen;
};

}  // namespace Infrastructure::Services::ScreenExplosion
