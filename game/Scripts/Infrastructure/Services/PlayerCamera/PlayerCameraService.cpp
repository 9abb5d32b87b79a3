// The follow camera of a run.
// A scene component found in the game scene when the container is built.
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::PlayerCamera {

ENGINE_REGISTER_COMPONENT(PlayerCameraService, "PlayerCameraService");

}  // namespace Infrastructure::Services::PlayerCamera
