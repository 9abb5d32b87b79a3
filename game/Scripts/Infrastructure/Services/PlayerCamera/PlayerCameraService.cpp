/*
 * Points the scene's camera rig at a given transform. SetTarget gets the rig through Camera, which
 * looks it up on first use and throws if the object has none.
 */
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"

#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Infrastructure::Services::PlayerCamera {

ENGINE_REGISTER_COMPONENT(PlayerCameraService, "PlayerCameraService");

void PlayerCameraService::VisitFields(engine::FieldReader& fields) { fields("_camera", _camera); }

void PlayerCameraService::SetTarget(engine::Transform& target) {
    engine::CameraRig* camera = Camera();
    // Position and aim share one transform, so the view stays on the target as it moves.
    camera->follow = &target;
    camera->lookAt = &target;
}

engine::CameraRig* PlayerCameraService::Camera() {
    // Runs only while the handle is empty, so a rig named by the scene's data is kept.
    if (!_camera) _camera = GetComponent<engine::CameraRig>();
    if (!_camera) throw std::logic_error("PlayerCameraService on \"" + object().name() + "\" needs a CameraRig");
    return _camera.get();
}

}  // namespace Infrastructure::Services::PlayerCamera
