// The camera that shows the hero from the front on the hero-choice screen.
// A scene component of the game scene, looked up when first needed.
#include "Scripts/Player/PlayerFrontCamera.h"

#include "engine/Resources.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(PlayerFrontCamera, "PlayerFrontCamera");

}  // namespace Player
