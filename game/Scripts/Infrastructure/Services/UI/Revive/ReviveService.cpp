// The revive offer shown when the hero dies.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Revive {

ENGINE_REGISTER_COMPONENT(ReviveService, "ReviveService");

}  // namespace Infrastructure::Services::Revive
