// The rate-us prompt offered after a result screen.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/UI/EndGame/RateUsService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::EndGame {

ENGINE_REGISTER_COMPONENT(RateUsService, "RateUsService");

}  // namespace Infrastructure::Services::EndGame
