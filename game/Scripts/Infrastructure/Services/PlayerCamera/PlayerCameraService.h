// The follow camera of a run.
// A scene component found in the game scene when the container is built.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::PlayerCamera {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class PlayerCameraService : public engine::Component {};

}  // namespace Infrastructure::Services::PlayerCamera
