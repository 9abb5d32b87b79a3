// The pause menu with the run's skill plates.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(PauseMenuService, "PauseMenuService");

}  // namespace Infrastructure::Services::Pause
