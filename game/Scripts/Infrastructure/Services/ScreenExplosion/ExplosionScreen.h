// The white full-screen flash of a bomb: the panel fades in and out on real time, so it plays
// out while the game is paused. A scene component of the game scene.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Infrastructure::Services::ScreenExplosion {

class ScreenExplosionService;

class ExplosionScreen : public engine::Component {
public:
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float FadeOutSeconds = 1.f;

    // Registers this screen as the one the service flashes.
    void Construct(ScreenExplosionService& screenExplosionService);

    // Starts the flash; a flash under way starts again from the alpha it has reached.
    void ScreenExplode();

    void VisitFields(engine::FieldReader& fields) override;

private:
    void FadeOut();

    // Off while idle.
    engine::Handle<engine::SceneObject> _panel;
    engine::Handle<engine::ui::Image> _explosionImage;
    ScreenExplosionService* _screenExplosionService = nullptr;
};

}  // namespace Infrastructure::Services::ScreenExplosion
