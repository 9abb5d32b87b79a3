// The trophy-road reward screen for coins.
// Made from its stored template when first needed.
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyMoneyReward.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophyMoneyReward, "TrophyMoneyReward");

}  // namespace Infrastructure::Services::TrophyRoad
