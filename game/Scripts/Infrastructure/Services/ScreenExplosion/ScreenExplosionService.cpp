/*
 * Forwards each flash request to the screen registered last, checking the handle at every call
 * because the scene may have dropped that screen.
 */
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"

#include "Scripts/Infrastructure/Services/ScreenExplosion/ExplosionScreen.h"

namespace Infrastructure::Services::ScreenExplosion {

void ScreenExplosionService::SetScreen(ExplosionScreen& screen) { _explosionScreen = &screen; }

void ScreenExplosionService::ExplodeScreen() {
    if (ExplosionScreen* screen = _explosionScreen.get()) {
        screen->ScreenExplode();
    }
}

}  // namespace Infrastructure::Services::ScreenExplosion
