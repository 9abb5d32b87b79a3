// The tap-to-resume overlay that sets the time scale back to one.
// Made from its stored template when first needed.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::Pause {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class TimeScaleRevertService : public engine::Component {};

}  // namespace Infrastructure::Services::Pause
