// The chest screen opened by a chest picked up in a run.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Chest {

ENGINE_REGISTER_COMPONENT(ChestScreenService, "ChestScreenService");

}  // namespace Infrastructure::Services::Chest
