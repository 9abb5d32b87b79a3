/*
 * Puts the bar over the hero and grows it from nothing on each enable. The hero comes from the
 * injected factory and the camera is kept between enables; if either is missing, the bar stays
 * where it was but still scales in.
 */
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarPositioner.h"

#include "di/Di.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Ui.h"
#include "tween/Tween.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"

namespace Infrastructure::Services::PlayerBar {

ENGINE_REGISTER_COMPONENT(PlayerBarPositioner, "PlayerBarPositioner");
[[maybe_unused]] static const bool kPlayerBarPositionerInjectable = di::RegisterInjectable<PlayerBarPositioner>();

void PlayerBarPositioner::Construct(Factories::PlayerFactory& playerFactory) { _playerFactory = &playerFactory; }

void PlayerBarPositioner::OnCreate() { _camera = engine::Camera::Main(); }

void PlayerBarPositioner::OnEnable() {
    // Looked up again when the kept camera is gone.
    if (!_camera) _camera = engine::Camera::Main();
    engine::Camera* camera = _camera.get();
    engine::Transform* hero = _playerFactory != nullptr ? _playerFactory->PlayerTransform.get() : nullptr;
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (camera != nullptr && hero != nullptr && rect != nullptr) {
        // A hero at (2, 0, 3) gives the world point (2, 1.5, 4); the projected depth is dropped
        // below.
        const engine::Vec3 screen = camera->WorldToScreenPoint(hero->position() + Offset);
        rect->SetScreenPosition(engine::Vec2(screen.x, screen.y));
    }
    // The authored scale, remembered once: a bar switched off mid-scale keeps a smaller one.
    if (!_scaleKnown) {
        _scale = transform().localScale();
        _scaleKnown = true;
    }
    // Starting from zero is why the target must be the remembered scale.
    transform().SetLocalScale(engine::Vec3(0.f));
    tween::Scale(transform(), _scale, ScaleInSeconds);
}

}  // namespace Infrastructure::Services::PlayerBar
