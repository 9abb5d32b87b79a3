// The hero's health bar shown over the hero during a run.
// Switched on a second into a run and off when the run is left.
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::PlayerBar {

ENGINE_REGISTER_COMPONENT(PlayerBarService, "PlayerBarService");

}  // namespace Infrastructure::Services::PlayerBar
