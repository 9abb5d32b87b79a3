// The button that pauses a run and opens the pause menu.
// Switched off when a run is left.
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(PauseButton, "PauseButton");

}  // namespace Infrastructure::Services::Pause
