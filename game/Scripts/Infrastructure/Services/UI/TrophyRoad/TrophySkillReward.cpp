// The trophy-road reward screen for a skill.
// Made from its stored template when first needed.
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophySkillReward.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophySkillReward, "TrophySkillReward");

}  // namespace Infrastructure::Services::TrophyRoad
