/*
 * Plays the flash as two chained tweens on the image's alpha. Construct registers the screen with
 * the service, whose request arrives at ScreenExplode; that switches the panel on and fades in,
 * and the completion callback starts FadeOut, which switches the panel off at the end.
 * Undisturbed, a flash from zero alpha takes 0.5 + 1 = 1.5 seconds.
 */
#include "Scripts/Infrastructure/Services/ScreenExplosion/ExplosionScreen.h"

#include "di/Di.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "tween/Tween.h"

#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"

namespace Infrastructure::Services::ScreenExplosion {

ENGINE_REGISTER_COMPONENT(ExplosionScreen, "ExplosionScreen");
[[maybe_unused]] static const bool kExplosionScreenInjectable = di::RegisterInjectable<ExplosionScreen>();

void ExplosionScreen::Construct(ScreenExplosionService& screenExplosionService) {
    _screenExplosionService = &screenExplosionService;
    _screenExplosionService->SetScreen(*this);
}

void ExplosionScreen::VisitFields(engine::FieldReader& fields) {
    fields("_panel", _panel)("_explosionImage", _explosionImage);
}

void ExplosionScreen::ScreenExplode() {
    engine::ui::Image* image = _explosionImage.get();
    engine::SceneObject* panel = _panel.get();
    // Both objects are needed; with either one gone, the request is dropped before any state
    // changes.
    if (image == nullptr || panel == nullptr) return;
    // A killed fade calls nothing, so the flash it belonged to never switches the panel off.
    tween::Kill(static_cast<engine::ui::Graphic*>(image));
    panel->SetActive(false);
    panel->SetActive(true);
    tween::Fade(*image, 1.f, FadeInSeconds)
        .SetEase(tween::Ease::InSine)
        .SetUnscaled()
        .LinkTo(*this)
        .OnComplete([this] { FadeOut(); });
}

// Runs half a second after the flash began, so the image is looked up again rather than carried
// over from ScreenExplode.
void ExplosionScreen::FadeOut() {
    engine::ui::Image* image = _explosionImage.get();
    if (image == nullptr) return;
    tween::Fade(*image, 0.f, FadeOutSeconds)
        .SetEase(tween::Ease::InOutQuad)
        .SetUnscaled()
        .LinkTo(*this)
        .OnComplete([this] {
            // The panel may have gone during the fade, so its handle is resolved only now.
            if (engine::SceneObject* panel = _panel.get()) panel->SetActive(false);
        });
}

}  // namespace Infrastructure::Services::ScreenExplosion
