// The joystick input: a component of the joystick screen, read by the hero's movement.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/Input/InputService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Input {

ENGINE_REGISTER_COMPONENT(InputService, "InputService");

}  // namespace Infrastructure::Services::Input
