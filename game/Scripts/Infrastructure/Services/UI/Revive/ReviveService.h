// The revive offer shown when the hero dies.
// Made from its stored template when the game scene starts.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::Revive {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class ReviveService : public engine::Component {};

}  // namespace Infrastructure::Services::Revive
