// The trophy-road reward screen for coins.
// Made from its stored template when first needed.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::TrophyRoad {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class TrophyMoneyReward : public engine::Component {};

}  // namespace Infrastructure::Services::TrophyRoad
