// The rate-us prompt offered after a result screen.
// Made from its stored template when the game scene starts.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::EndGame {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class RateUsService : public engine::Component {};

}  // namespace Infrastructure::Services::EndGame
