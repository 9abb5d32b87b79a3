// The drag hint that fades in after skill choices and the chest.
// Made from its stored template when the game scene starts.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::Pause {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class DragToMoveScreenService : public engine::Component {};

}  // namespace Infrastructure::Services::Pause
