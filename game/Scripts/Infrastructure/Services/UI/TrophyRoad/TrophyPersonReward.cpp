// The trophy-road reward screen for a hero variant.
// Made from its stored template when first needed.
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPersonReward.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophyPersonReward, "TrophyPersonReward");

}  // namespace Infrastructure::Services::TrophyRoad
