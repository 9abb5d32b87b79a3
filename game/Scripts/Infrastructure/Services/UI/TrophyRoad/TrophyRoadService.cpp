// The trophy road on the start screen.
// Enabled each time the hero choice is entered.
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyRoadService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophyRoadService, "TrophyRoadService");

}  // namespace Infrastructure::Services::TrophyRoad
