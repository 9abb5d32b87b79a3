#include "Scripts/Player/PlayerFrontCamera.h"

#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(PlayerFrontCamera, "PlayerFrontCamera");

void PlayerFrontCamera::VisitFields(engine::FieldReader& fields) { fields("_camera", _camera); }

void PlayerFrontCamera::OnCreate() { Camera(); }

void PlayerFrontCamera::Enable() { Camera()->SetPriority(EnabledPriority); }

void PlayerFrontCamera::Disable() { Camera()->SetPriority(DisabledPriority); }

// Also reached before the object first goes live: the hero choice may be entered first.
engine::CameraRig* PlayerFrontCamera::Camera() {
    if (!_camera) _camera = GetComponent<engine::CameraRig>();
    if (!_camera) throw std::logic_error("PlayerFrontCamera on \"" + object().name() + "\" needs a CameraRig");
    return _camera.get();
}

}  // namespace Player
