// The pause menu with the run's skill plates.
// Made from its stored template when the game scene starts.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::Pause {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class PauseMenuService : public engine::Component {};

}  // namespace Infrastructure::Services::Pause
