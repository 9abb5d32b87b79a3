// The tap-to-resume overlay that sets the time scale back to one.
// Made from its stored template when first needed.
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(TimeScaleRevertService, "TimeScaleRevertService");

}  // namespace Infrastructure::Services::Pause
